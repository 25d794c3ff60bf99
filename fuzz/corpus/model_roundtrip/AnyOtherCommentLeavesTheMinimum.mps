M* Lintabo: a maximum, written as the minimum of the negated objective!
NAME worked FREE
ROWS
 N obj
 L c1
 L c2
 L c3
COLUMNS
 x1 obj -3 c1 1
 x1 c3 3
 x2 obj -5 c2 2
 x2 c3 2
RHS
 RHS obj 7 c1 4
 RHS c2 12 c3 18
ENDATA
