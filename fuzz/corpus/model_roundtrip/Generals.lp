LMaximize
 obj: x + y
Subject To
 c1: 2 x + 2 y <= 7
Generals
 x y
End
