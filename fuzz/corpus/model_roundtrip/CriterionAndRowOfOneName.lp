LMinimize
 c: x + y
Subject To
 c: x + y >= 2
End
