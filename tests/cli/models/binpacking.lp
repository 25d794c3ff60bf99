\ Seven items into bins of size 10, as few bins as will do; bin b is used (y_b) before bin b+1.
Minimize
 bins: y1 + y2 + y3 + y4 + y5
Subject To
 item1: a11 + a12 + a13 + a14 + a15 = 1
 item2: a21 + a22 + a23 + a24 + a25 = 1
 item3: a31 + a32 + a33 + a34 + a35 = 1
 item4: a41 + a42 + a43 + a44 + a45 = 1
 item5: a51 + a52 + a53 + a54 + a55 = 1
 item6: a61 + a62 + a63 + a64 + a65 = 1
 item7: a71 + a72 + a73 + a74 + a75 = 1
 size1: 6 a11 + 5 a21 + 4 a31 + 4 a41 + 3 a51 + 3 a61 + 2 a71 - 10 y1 <= 0
 size2: 6 a12 + 5 a22 + 4 a32 + 4 a42 + 3 a52 + 3 a62 + 2 a72 - 10 y2 <= 0
 size3: 6 a13 + 5 a23 + 4 a33 + 4 a43 + 3 a53 + 3 a63 + 2 a73 - 10 y3 <= 0
 size4: 6 a14 + 5 a24 + 4 a34 + 4 a44 + 3 a54 + 3 a64 + 2 a74 - 10 y4 <= 0
 size5: 6 a15 + 5 a25 + 4 a35 + 4 a45 + 3 a55 + 3 a65 + 2 a75 - 10 y5 <= 0
 order2: y2 - y1 <= 0
 order3: y3 - y2 <= 0
 order4: y4 - y3 <= 0
 order5: y5 - y4 <= 0
Binary
 y1 y2 y3 y4 y5
 a11 a12 a13 a14 a15 a21 a22 a23 a24 a25 a31 a32 a33 a34 a35
 a41 a42 a43 a44 a45 a51 a52 a53 a54 a55 a61 a62 a63 a64 a65
 a71 a72 a73 a74 a75
End
