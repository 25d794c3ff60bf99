LMaximize
 obj: x <= 3
End
