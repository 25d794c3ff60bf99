MNAME a
ROWS
 N obj
COLUMNS
 x obj 1
