M* written on Windows
NAME w
ROWS
 N obj
 G c
COLUMNS
 x obj 1 c 1
RHS
 RHS c 2
BOUNDS
 UP BND x 5
ENDATA
