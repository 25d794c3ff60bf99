LMinimize
 obj: x
Subject To
 c: x <= 10
Bounds
 0.5 <= x <= 2.7
General
 x
End
