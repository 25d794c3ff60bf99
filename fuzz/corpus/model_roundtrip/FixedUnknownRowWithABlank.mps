MNAME a
ROWS
 N  obj
 L  c 1
COLUMNS
    x         c 2       1
ENDATA
