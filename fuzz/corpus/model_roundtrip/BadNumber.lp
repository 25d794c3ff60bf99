LMaximize
 obj: 3.4.5 x
End
