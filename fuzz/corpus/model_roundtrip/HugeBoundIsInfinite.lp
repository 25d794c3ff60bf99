LMaximize
 obj: x + y
Subject To
 a: x + y <= 10
 b: x - y <= 2
Bounds
 y >= -1e20
End
