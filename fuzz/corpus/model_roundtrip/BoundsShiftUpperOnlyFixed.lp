LMaximize
 obj: - 2 x - y + z + 0 w
Subject To
 r1: x + y >= -5
 r2: z - w <= 3
Bounds
 x >= -2
 -inf <= y <= 1
 -4 <= z <= 10
 w = 2
End
