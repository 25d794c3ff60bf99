LMaximize
 obj: 1e4932 x + 1e4932 x
End
