MNAME f
ROWS
 N obj
 G c
COLUMNS
 x obj 1 c 1
 y obj 0 c -1
RHS
 RHS c -3
BOUNDS
 FR BND x
 UP BND y 1
 PL BND y
ENDATA
