\ Ten streets, each to be seen from at least one of eight camera places, at the least cost.
Minimize
 cost: 3 c1 + 5 c2 + 4 c3 + 6 c4 + 2 c5 + 5 c6 + 4 c7 + 3 c8
Subject To
 street1: c1 + c2 >= 1
 street2: c1 + c3 + c5 >= 1
 street3: c2 + c4 >= 1
 street4: c3 + c4 + c6 >= 1
 street5: c5 + c7 >= 1
 street6: c4 + c6 + c8 >= 1
 street7: c2 + c7 + c8 >= 1
 street8: c1 + c6 >= 1
 street9: c3 + c8 >= 1
 street10: c5 + c6 + c7 >= 1
Binary
 c1 c2 c3 c4 c5 c6 c7 c8
End
