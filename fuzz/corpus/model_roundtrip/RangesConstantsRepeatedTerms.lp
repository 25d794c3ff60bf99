LMaximize
 obj: 2 x + y + 3 - 1
Subject To
 r: -2 <= x + y <= 4
 s: 3 >= x - y + x >= -1
 t: x + 5 >= 1
End
