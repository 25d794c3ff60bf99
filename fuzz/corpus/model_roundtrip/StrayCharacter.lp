LMaximize
 obj: x
Subject To
 c: x <= 1 ^ 2
End
