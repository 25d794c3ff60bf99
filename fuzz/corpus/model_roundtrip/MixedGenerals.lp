LMaximize
 obj: x + 2 y
Subject To
 c: 3 x + 3 y <= 10
 d: 2 y <= 5
General
 y
End
