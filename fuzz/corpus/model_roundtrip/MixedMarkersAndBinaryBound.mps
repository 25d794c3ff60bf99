MNAME m
OBJSENSE
 MAX
ROWS
 N obj
 L c1
 L c2
COLUMNS
 x obj 3 c1 1
 x c2 1
 M1 'MARKER' 'INTORG'
 y obj 2 c1 1
 y c2 -1
 M2 'MARKER' 'INTEND'
 z obj 4 c1 1
RHS
 RHS c1 4.5 c2 0.5
BOUNDS
 BV BND z
 UP BND y 5
ENDATA
