MNAME h
OBJSENSE
 MAX
ROWS
 N obj
 L a
 L b
 L c
COLUMNS
 x obj 1 a 1
 x b 1 c 1
 y obj 1 a 1
 y b -1
RHS
 RHS a 10 b 2
 RHS c 1e20
RANGES
 RNG a 1e30
BOUNDS
 LO BND y -1e20
ENDATA
