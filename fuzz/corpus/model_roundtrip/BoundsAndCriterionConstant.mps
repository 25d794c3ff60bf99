MNAME bounds
OBJSENSE
    MIN
ROWS
 N obj
 G c
COLUMNS
 x obj 1 c 1
 y obj 1 c 1
 z obj -1
 w obj 1
RHS
 RHS c -10 obj 4
BOUNDS
 LO BND x -3
 MI BND y
 UP BND y 2
 UP BND z 7
 FX BND w 1.5
ENDATA
