* Problem:
* Class:      MIP
* Rows:       10
* Columns:    8 (8 integer, 8 binary)
* Non-zeros:  25
* Format:     Free MPS
*
NAME
ROWS
 N R0000000
 G street1
 G street2
 G street3
 G street4
 G street5
 G street6
 G street7
 G street8
 G street9
 G street10
COLUMNS
 c1 R0000000 3 street1 1
 c1 street2 1 street8 1
 c2 R0000000 5 street1 1
 c2 street3 1 street7 1
 c3 R0000000 4 street2 1
 c3 street4 1 street9 1
 c4 R0000000 6 street3 1
 c4 street4 1 street6 1
 c5 R0000000 2 street2 1
 c5 street5 1 street10 1
 c6 R0000000 5 street4 1
 c6 street6 1 street8 1
 c6 street10 1
 c7 R0000000 4 street5 1
 c7 street7 1 street10 1
 c8 R0000000 3 street6 1
 c8 street7 1 street9 1
RHS
 RHS1 street1 1 street2 1
 RHS1 street3 1 street4 1
 RHS1 street5 1 street6 1
 RHS1 street7 1 street8 1
 RHS1 street9 1 street10 1
BOUNDS
 BV BND1 c1
 BV BND1 c2
 BV BND1 c3
 BV BND1 c4
 BV BND1 c5
 BV BND1 c6
 BV BND1 c7
 BV BND1 c8
ENDATA
