* Problem:
* Class:      MIP
* Rows:       16
* Columns:    40 (40 integer, 40 binary)
* Non-zeros:  83
* Format:     Free MPS
*
NAME
ROWS
 N R0000000
 E item1
 E item2
 E item3
 E item4
 E item5
 E item6
 E item7
 L size1
 L size2
 L size3
 L size4
 L size5
 L order2
 L order3
 L order4
 L order5
COLUMNS
 M0000001 'MARKER' 'INTORG'
 y1 R0000000 1 size1 -10
 y1 order2 -1
 y2 R0000000 1 size2 -10
 y2 order2 1 order3 -1
 y3 R0000000 1 size3 -10
 y3 order3 1 order4 -1
 y4 R0000000 1 size4 -10
 y4 order4 1 order5 -1
 y5 R0000000 1 size5 -10
 y5 order5 1
 a11 item1 1 size1 6
 a12 item1 1 size2 6
 a13 item1 1 size3 6
 a14 item1 1 size4 6
 a15 item1 1 size5 6
 a21 item2 1 size1 5
 a22 item2 1 size2 5
 a23 item2 1 size3 5
 a24 item2 1 size4 5
 a25 item2 1 size5 5
 a31 item3 1 size1 4
 a32 item3 1 size2 4
 a33 item3 1 size3 4
 a34 item3 1 size4 4
 a35 item3 1 size5 4
 a41 item4 1 size1 4
 a42 item4 1 size2 4
 a43 item4 1 size3 4
 a44 item4 1 size4 4
 a45 item4 1 size5 4
 a51 item5 1 size1 3
 a52 item5 1 size2 3
 a53 item5 1 size3 3
 a54 item5 1 size4 3
 a55 item5 1 size5 3
 a61 item6 1 size1 3
 a62 item6 1 size2 3
 a63 item6 1 size3 3
 a64 item6 1 size4 3
 a65 item6 1 size5 3
 a71 item7 1 size1 2
 a72 item7 1 size2 2
 a73 item7 1 size3 2
 a74 item7 1 size4 2
 a75 item7 1 size5 2
 M0000002 'MARKER' 'INTEND'
RHS
 RHS1 item1 1 item2 1
 RHS1 item3 1 item4 1
 RHS1 item5 1 item6 1
 RHS1 item7 1
BOUNDS
 UP BND1 y1 1
 UP BND1 y2 1
 UP BND1 y3 1
 UP BND1 y4 1
 UP BND1 y5 1
 UP BND1 a11 1
 UP BND1 a12 1
 UP BND1 a13 1
 UP BND1 a14 1
 UP BND1 a15 1
 UP BND1 a21 1
 UP BND1 a22 1
 UP BND1 a23 1
 UP BND1 a24 1
 UP BND1 a25 1
 UP BND1 a31 1
 UP BND1 a32 1
 UP BND1 a33 1
 UP BND1 a34 1
 UP BND1 a35 1
 UP BND1 a41 1
 UP BND1 a42 1
 UP BND1 a43 1
 UP BND1 a44 1
 UP BND1 a45 1
 UP BND1 a51 1
 UP BND1 a52 1
 UP BND1 a53 1
 UP BND1 a54 1
 UP BND1 a55 1
 UP BND1 a61 1
 UP BND1 a62 1
 UP BND1 a63 1
 UP BND1 a64 1
 UP BND1 a65 1
 UP BND1 a71 1
 UP BND1 a72 1
 UP BND1 a73 1
 UP BND1 a74 1
 UP BND1 a75 1
ENDATA
