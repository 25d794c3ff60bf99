\ Three plants, opened at a fixed cost, ship any amount to four customers at a cost per unit.
Minimize
 cost: 120 open1 + 150 open2 + 90 open3
     + 4 s11 + 6 s12 + 9 s13 + 5 s14
     + 7 s21 + 3 s22 + 4 s23 + 8 s24
     + 6 s31 + 8 s32 + 3 s33 + 2.5 s34
Subject To
 demand1: s11 + s21 + s31 >= 20
 demand2: s12 + s22 + s32 >= 35.5
 demand3: s13 + s23 + s33 >= 18
 demand4: s14 + s24 + s34 >= 27.25
 capacity1: s11 + s12 + s13 + s14 - 60 open1 <= 0
 capacity2: s21 + s22 + s23 + s24 - 55 open2 <= 0
 capacity3: s31 + s32 + s33 + s34 - 45 open3 <= 0
Binary
 open1 open2 open3
End
