* Problem:
* Class:      MIP
* Rows:       23
* Columns:    18 (3 integer, 3 binary)
* Non-zeros:  63
* Format:     Free MPS
*
NAME
ROWS
 N R0000000
 E shop1
 E shop2
 E shop3
 E shop4
 E shop5
 L depot1
 L depot2
 L depot3
 L serve11
 L serve12
 L serve13
 L serve14
 L serve15
 L serve21
 L serve22
 L serve23
 L serve24
 L serve25
 L serve31
 L serve32
 L serve33
 L serve34
 L serve35
COLUMNS
 M0000001 'MARKER' 'INTORG'
 d1 R0000000 100 depot1 -55
 d1 serve11 -1 serve12 -1
 d1 serve13 -1 serve14 -1
 d1 serve15 -1
 d2 R0000000 80 depot2 -50
 d2 serve21 -1 serve22 -1
 d2 serve23 -1 serve24 -1
 d2 serve25 -1
 d3 R0000000 120 depot3 -60
 d3 serve31 -1 serve32 -1
 d3 serve33 -1 serve34 -1
 d3 serve35 -1
 M0000002 'MARKER' 'INTEND'
 x11 R0000000 8 shop1 1
 x11 depot1 20 serve11 1
 x12 R0000000 12 shop2 1
 x12 depot1 30 serve12 1
 x13 R0000000 20 shop3 1
 x13 depot1 25 serve13 1
 x14 R0000000 16 shop4 1
 x14 depot1 15 serve14 1
 x15 R0000000 30 shop5 1
 x15 depot1 10 serve15 1
 x21 R0000000 18 shop1 1
 x21 depot2 20 serve21 1
 x22 R0000000 10 shop2 1
 x22 depot2 30 serve22 1
 x23 R0000000 8 shop3 1
 x23 depot2 25 serve23 1
 x24 R0000000 22 shop4 1
 x24 depot2 15 serve24 1
 x25 R0000000 14 shop5 1
 x25 depot2 10 serve25 1
 x31 R0000000 25 shop1 1
 x31 depot3 20 serve31 1
 x32 R0000000 20 shop2 1
 x32 depot3 30 serve32 1
 x33 R0000000 12 shop3 1
 x33 depot3 25 serve33 1
 x34 R0000000 6 shop4 1
 x34 depot3 15 serve34 1
 x35 R0000000 9 shop5 1
 x35 depot3 10 serve35 1
RHS
 RHS1 shop1 1 shop2 1
 RHS1 shop3 1 shop4 1
 RHS1 shop5 1
BOUNDS
 UP BND1 d1 1
 UP BND1 d2 1
 UP BND1 d3 1
ENDATA
