LMaximize
 obj: x + y
Binary
 x y
Bounds
 -5 <= x <= 5
 y >= 1
End
