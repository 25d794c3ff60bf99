LMaximize
 obj: x
Subject To
 c: x <= 1
Bounds
 x >= -1
