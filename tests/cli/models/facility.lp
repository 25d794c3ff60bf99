\ Three depots of limited capacity, each opened at a fixed cost, serve five shops; a shop's demand may be
\ split between depots (the shares are continuous).
Minimize
 cost: 100 d1 + 80 d2 + 120 d3
     + 8 x11 + 12 x12 + 20 x13 + 16 x14 + 30 x15
     + 18 x21 + 10 x22 + 8 x23 + 22 x24 + 14 x25
     + 25 x31 + 20 x32 + 12 x33 + 6 x34 + 9 x35
Subject To
 shop1: x11 + x21 + x31 = 1
 shop2: x12 + x22 + x32 = 1
 shop3: x13 + x23 + x33 = 1
 shop4: x14 + x24 + x34 = 1
 shop5: x15 + x25 + x35 = 1
 depot1: 20 x11 + 30 x12 + 25 x13 + 15 x14 + 10 x15 - 55 d1 <= 0
 depot2: 20 x21 + 30 x22 + 25 x23 + 15 x24 + 10 x25 - 50 d2 <= 0
 depot3: 20 x31 + 30 x32 + 25 x33 + 15 x34 + 10 x35 - 60 d3 <= 0
 serve11: x11 - d1 <= 0
 serve12: x12 - d1 <= 0
 serve13: x13 - d1 <= 0
 serve14: x14 - d1 <= 0
 serve15: x15 - d1 <= 0
 serve21: x21 - d2 <= 0
 serve22: x22 - d2 <= 0
 serve23: x23 - d2 <= 0
 serve24: x24 - d2 <= 0
 serve25: x25 - d2 <= 0
 serve31: x31 - d3 <= 0
 serve32: x32 - d3 <= 0
 serve33: x33 - d3 <= 0
 serve34: x34 - d3 <= 0
 serve35: x35 - d3 <= 0
Binary
 d1 d2 d3
End
