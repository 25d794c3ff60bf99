LMaximize
 obj: x
Subject To
 c: <= 4
End
