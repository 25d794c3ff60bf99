LMaximize
 obj: x
Subject To
 c: 1 <= x >= 0
End
