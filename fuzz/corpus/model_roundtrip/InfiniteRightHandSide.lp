LMaximize
 obj: x
Subject To
 c: x >= inf
End
