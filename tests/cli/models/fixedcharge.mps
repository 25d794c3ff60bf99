* Problem:
* Class:      MIP
* Rows:       7
* Columns:    15 (3 integer, 3 binary)
* Non-zeros:  27
* Format:     Free MPS
*
NAME
ROWS
 N R0000000
 G demand1
 G demand2
 G demand3
 G demand4
 L capacity1
 L capacity2
 L capacity3
COLUMNS
 M0000001 'MARKER' 'INTORG'
 open1 R0000000 120 capacity1 -60
 open2 R0000000 150 capacity2 -55
 open3 R0000000 90 capacity3 -45
 M0000002 'MARKER' 'INTEND'
 s11 R0000000 4 demand1 1
 s11 capacity1 1
 s12 R0000000 6 demand2 1
 s12 capacity1 1
 s13 R0000000 9 demand3 1
 s13 capacity1 1
 s14 R0000000 5 demand4 1
 s14 capacity1 1
 s21 R0000000 7 demand1 1
 s21 capacity2 1
 s22 R0000000 3 demand2 1
 s22 capacity2 1
 s23 R0000000 4 demand3 1
 s23 capacity2 1
 s24 R0000000 8 demand4 1
 s24 capacity2 1
 s31 R0000000 6 demand1 1
 s31 capacity3 1
 s32 R0000000 8 demand2 1
 s32 capacity3 1
 s33 R0000000 3 demand3 1
 s33 capacity3 1
 s34 R0000000 2.5 demand4 1
 s34 capacity3 1
RHS
 RHS1 demand1 20 demand2 35.5
 RHS1 demand3 18 demand4 27.25
BOUNDS
 UP BND1 open1 1
 UP BND1 open2 1
 UP BND1 open3 1
ENDATA
