LMaximize
 obj: - x
Subject To
 c1: x >= 2
End
 c2: x >= 5
End
