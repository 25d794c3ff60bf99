LMaximize
 obj: x
Subject To
 c: x + y <= 4
Bounds
 x <= -1e30
End
