* Problem:
* Class:      MIP
* Rows:       18
* Columns:    13 (6 integer, 6 binary)
* Non-zeros:  48
* Format:     Free MPS
*
NAME
ROWS
 N R0000000
 G route1
 G route2
 G route3
 G end1
 G end2
 G end3
 G a12
 G a21
 G a13
 G a31
 G a23
 G a32
 G b12
 G b21
 G b13
 G b31
 G b23
 G b32
COLUMNS
 cmax R0000000 1 end1 1
 cmax end2 1 end3 1
 b1 route1 1 end1 -1
 b1 b12 1 b21 -1
 b1 b13 1 b31 -1
 a1 route1 -1 a12 1
 a1 a21 -1 a13 1
 a1 a31 -1
 b2 route2 1 end2 -1
 b2 b12 -1 b21 1
 b2 b23 1 b32 -1
 a2 route2 -1 a12 -1
 a2 a21 1 a23 1
 a2 a32 -1
 a3 route3 1 end3 -1
 a3 a13 -1 a31 1
 a3 a23 -1 a32 1
 b3 route3 -1 b13 -1
 b3 b31 1 b23 -1
 b3 b32 1
 M0000001 'MARKER' 'INTORG'
 oa12 a12 100 a21 -100
 oa13 a13 100 a31 -100
 oa23 a23 100 a32 -100
 ob12 b12 100 b21 -100
 ob13 b13 100 b31 -100
 ob23 b23 100 b32 -100
 M0000002 'MARKER' 'INTEND'
RHS
 RHS1 route1 3 route2 2.5
 RHS1 route3 4 end1 2
 RHS1 end2 4 end3 3.5
 RHS1 a12 2.5 a21 -97
 RHS1 a13 3.5 a31 -97
 RHS1 a23 3.5 a32 -97.5
 RHS1 b12 4 b21 -98
 RHS1 b13 4 b31 -98
 RHS1 b23 4 b32 -96
BOUNDS
 UP BND1 oa12 1
 UP BND1 oa13 1
 UP BND1 oa23 1
 UP BND1 ob12 1
 UP BND1 ob13 1
 UP BND1 ob23 1
ENDATA
