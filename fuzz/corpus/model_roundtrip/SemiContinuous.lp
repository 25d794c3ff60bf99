LMaximize
 obj: x
Subject To
 c: x <= 1
Semi-Continuous
 x
End
