LMaximize
 obj: x + y
\* never closed
Subject To
 c: x + y <= 2
End
