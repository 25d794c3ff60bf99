LMaximize
 obj: 9 x - 30 z
Subject To
 cap: x - 10 z <= 0
 lim: x <= 7.5
Binary
 z
End
