M* the worked task
NAME worked
OBJSENSE
    MAX
ROWS
 N obj
 L c1
 L c2
 L c3
COLUMNS
 x1 obj 3 c1 1
 x1 c3 3
 x2 obj 5 c2 2
 x2 c3 2
RHS
 RHS1 c1 4 c2 12
 RHS1 c3 18
ENDATA
