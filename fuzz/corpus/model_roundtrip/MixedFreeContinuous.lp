LMinimize
 obj: t + 0.1 x
Subject To
 a: t - x >= 0.3
 b: t + x >= 0.6
Bounds
 x free
General
 t
End
