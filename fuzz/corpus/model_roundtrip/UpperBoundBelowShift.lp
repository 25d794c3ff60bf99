LMaximize
 obj: x + y
Subject To
 c: x + y <= 100
Bounds
 -1.5 <= x <= 2.5
 y <= 3
End
