* Problem:
* Class:      MIP
* Rows:       30
* Columns:    24 (12 integer, 0 binary)
* Non-zeros:  65
* Format:     Free MPS
*
NAME
ROWS
 N R0000000
 G hours1
 G hours2
 G hours3
 G hours4
 G hours5
 G hours6
 L overtime1
 L overtime2
 L overtime3
 L overtime4
 L overtime5
 L overtime6
 E change1
 E change2
 E change3
 E change4
 E change5
 E change6
 G up1
 G up2
 G up3
 G up4
 G up5
 G up6
 G down1
 G down2
 G down3
 G down4
 G down5
 G down6
COLUMNS
 M0000001 'MARKER' 'INTORG'
 s1 R0000000 800 hours1 40
 s1 overtime1 -10 change1 1
 s1 change2 -1
 s2 R0000000 800 hours2 40
 s2 overtime2 -10 change2 1
 s2 change3 -1
 s3 R0000000 800 hours3 40
 s3 overtime3 -10 change3 1
 s3 change4 -1
 s4 R0000000 800 hours4 40
 s4 overtime4 -10 change4 1
 s4 change5 -1
 s5 R0000000 800 hours5 40
 s5 overtime5 -10 change5 1
 s5 change6 -1
 s6 R0000000 800 hours6 40
 s6 overtime6 -10 change6 1
 M0000002 'MARKER' 'INTEND'
 o1 R0000000 30 hours1 1
 o1 overtime1 1
 o2 R0000000 30 hours2 1
 o2 overtime2 1
 o3 R0000000 30 hours3 1
 o3 overtime3 1
 o4 R0000000 30 hours4 1
 o4 overtime4 1
 o5 R0000000 30 hours5 1
 o5 overtime5 1
 o6 R0000000 30 hours6 1
 o6 overtime6 1
 p1 R0000000 500 up1 1
 p1 down1 1
 p2 R0000000 500 up2 1
 p2 down2 1
 p3 R0000000 500 up3 1
 p3 down3 1
 p4 R0000000 500 up4 1
 p4 down4 1
 p5 R0000000 500 up5 1
 p5 down5 1
 p6 R0000000 500 up6 1
 p6 down6 1
 M0000003 'MARKER' 'INTORG'
 d1 change1 -1 up1 -1
 d1 down1 1
 d2 change2 -1 up2 -1
 d2 down2 1
 d3 change3 -1 up3 -1
 d3 down3 1
 d4 change4 -1 up4 -1
 d4 down4 1
 d5 change5 -1 up5 -1
 d5 down5 1
 d6 change6 -1 up6 -1
 d6 down6 1
 M0000004 'MARKER' 'INTEND'
RHS
 RHS1 hours1 410 hours2 505
 RHS1 hours3 330 hours4 470
 RHS1 hours5 615 hours6 380
 RHS1 change1 9
BOUNDS
 PL BND1 s1
 PL BND1 s2
 PL BND1 s3
 PL BND1 s4
 PL BND1 s5
 PL BND1 s6
 FR BND1 d1
 FR BND1 d2
 FR BND1 d3
 FR BND1 d4
 FR BND1 d5
 FR BND1 d6
ENDATA
