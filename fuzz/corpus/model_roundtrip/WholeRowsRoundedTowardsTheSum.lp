LMaximize
 obj: x + 2.5 y
Subject To
 c: x + y <= 3.5
 d: x - y >= -4.5
General
 x y
End
