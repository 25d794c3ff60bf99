LMaximize
 obj: 2 x + y
Subject To
 c: x + y <= 5
Bounds
 y <= 0
Binaries
 x y
End
