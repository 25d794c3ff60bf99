LMaximize
 obj: x
Minimize
 obj2: x
End
