LMaximize
 obj: x
Subject To
 c: x + y <= 4
Bounds
 x >= inf
End
