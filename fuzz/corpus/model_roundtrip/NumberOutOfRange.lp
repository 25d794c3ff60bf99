LMaximize
 obj: x
Subject To
 c: x <= 1e5000
End
