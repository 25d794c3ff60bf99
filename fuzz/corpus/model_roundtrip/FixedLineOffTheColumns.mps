MNAME a
ROWS
 N  obj
 L  c 1
COLUMNS
    x         c 1       1
 x obj 1
ENDATA
