LMaximize
 obj: x
Subject To
 c: x - 1e4932 - 1e4932 <= 1
End
