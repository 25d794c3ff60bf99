LMaximize
 obj: x
Subject To
 c: x + y 4
End
