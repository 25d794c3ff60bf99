\ Staff over six weeks: each week's hours are met by staff (40 hours each) and overtime (at most 10 hours
\ a head); the staff changes by a whole number each week (free: hiring or letting go), each change costs.
Minimize
 cost: 800 s1 + 800 s2 + 800 s3 + 800 s4 + 800 s5 + 800 s6
     + 30 o1 + 30 o2 + 30 o3 + 30 o4 + 30 o5 + 30 o6
     + 500 p1 + 500 p2 + 500 p3 + 500 p4 + 500 p5 + 500 p6
Subject To
 hours1: 40 s1 + o1 >= 410
 hours2: 40 s2 + o2 >= 505
 hours3: 40 s3 + o3 >= 330
 hours4: 40 s4 + o4 >= 470
 hours5: 40 s5 + o5 >= 615
 hours6: 40 s6 + o6 >= 380
 overtime1: o1 - 10 s1 <= 0
 overtime2: o2 - 10 s2 <= 0
 overtime3: o3 - 10 s3 <= 0
 overtime4: o4 - 10 s4 <= 0
 overtime5: o5 - 10 s5 <= 0
 overtime6: o6 - 10 s6 <= 0
 change1: s1 - d1 = 9
 change2: s2 - s1 - d2 = 0
 change3: s3 - s2 - d3 = 0
 change4: s4 - s3 - d4 = 0
 change5: s5 - s4 - d5 = 0
 change6: s6 - s5 - d6 = 0
 up1: p1 - d1 >= 0
 up2: p2 - d2 >= 0
 up3: p3 - d3 >= 0
 up4: p4 - d4 >= 0
 up5: p5 - d5 >= 0
 up6: p6 - d6 >= 0
 down1: p1 + d1 >= 0
 down2: p2 + d2 >= 0
 down3: p3 + d3 >= 0
 down4: p4 + d4 >= 0
 down5: p5 + d5 >= 0
 down6: p6 + d6 >= 0
Bounds
 d1 free
 d2 free
 d3 free
 d4 free
 d5 free
 d6 free
General
 s1 s2 s3 s4 s5 s6 d1 d2 d3 d4 d5 d6
End
