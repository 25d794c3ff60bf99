LMaximize
 obj: - x
Bounds
 x >= 1.5
End
