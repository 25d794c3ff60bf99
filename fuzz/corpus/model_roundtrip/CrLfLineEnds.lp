L\ written on Windows
Maximize
 obj: x + y
Subject To
 c: x + 2 y <= 4
Bounds
 x <= 3
End
