LMaximize
 obj: x + y
Subject To
 c: x <= 1
 c: y <= 2
End
