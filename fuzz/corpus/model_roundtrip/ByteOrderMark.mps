M﻿NAME b
ROWS
 N obj
 G c
COLUMNS
 x obj 1 c 1
RHS
 RHS c 2
ENDATA
