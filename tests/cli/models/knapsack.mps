* Problem:
* Class:      MIP
* Rows:       1
* Columns:    10 (10 integer, 0 binary)
* Non-zeros:  10
* Format:     Free MPS
*
NAME
OBJSENSE
    MAX
ROWS
 N R0000000
 L weight
COLUMNS
 k1 R0000000 12 weight 5.5
 k2 R0000000 9 weight 4.2
 k3 R0000000 15 weight 7.1
 k4 R0000000 7 weight 3.3
 k5 R0000000 11 weight 5.2
 k6 R0000000 5 weight 2.6
 k7 R0000000 14 weight 6.8
 k8 R0000000 8 weight 3.9
 k9 R0000000 10 weight 4.7
 k10 R0000000 6 weight 2.9
RHS
 RHS1 weight 47.5
BOUNDS
 UI BND1 k1 3
 UI BND1 k2 2
 UI BND1 k3 2
 UI BND1 k4 4
 UI BND1 k5 3
 UI BND1 k6 5
 UI BND1 k7 2
 UI BND1 k8 3
 UI BND1 k9 2
 UI BND1 k10 4
ENDATA
