LMinimize
 obj: x
Subject To
 c: x - y >= -3
 d: y <= 1
Bounds
 x free
End
