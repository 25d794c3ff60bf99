LMaximize
 obj: x
Subject To
 c: x + y <=
End
