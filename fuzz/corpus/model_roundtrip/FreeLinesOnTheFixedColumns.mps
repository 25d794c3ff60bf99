MNAME a
ROWS
 N  obj
 G  c1
COLUMNS
    x         obj       1   c1 1
RHS
    RHS c1 4
BOUNDS
 UP BND x 9
ENDATA
