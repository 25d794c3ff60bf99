* Problem:
* Class:      MIP
* Rows:       10
* Columns:    25 (25 integer, 25 binary)
* Non-zeros:  50
* Format:     Free MPS
*
NAME
ROWS
 N R0000000
 E worker1
 E worker2
 E worker3
 E worker4
 E worker5
 E job1
 E job2
 E job3
 E job4
 E job5
COLUMNS
 M0000001 'MARKER' 'INTORG'
 x11 R0000000 9 worker1 1
 x11 job1 1
 x12 R0000000 2 worker1 1
 x12 job2 1
 x13 R0000000 7 worker1 1
 x13 job3 1
 x14 R0000000 8 worker1 1
 x14 job4 1
 x15 R0000000 6 worker1 1
 x15 job5 1
 x21 R0000000 6 worker2 1
 x21 job1 1
 x22 R0000000 4 worker2 1
 x22 job2 1
 x23 R0000000 3 worker2 1
 x23 job3 1
 x24 R0000000 7 worker2 1
 x24 job4 1
 x25 R0000000 5 worker2 1
 x25 job5 1
 x31 R0000000 5 worker3 1
 x31 job1 1
 x32 R0000000 8 worker3 1
 x32 job2 1
 x33 R0000000 1 worker3 1
 x33 job3 1
 x34 R0000000 8 worker3 1
 x34 job4 1
 x35 R0000000 7 worker3 1
 x35 job5 1
 x41 R0000000 7 worker4 1
 x41 job1 1
 x42 R0000000 6 worker4 1
 x42 job2 1
 x43 R0000000 9 worker4 1
 x43 job3 1
 x44 R0000000 4 worker4 1
 x44 job4 1
 x45 R0000000 3 worker4 1
 x45 job5 1
 x51 R0000000 4 worker5 1
 x51 job1 1
 x52 R0000000 7 worker5 1
 x52 job2 1
 x53 R0000000 5 worker5 1
 x53 job3 1
 x54 R0000000 6 worker5 1
 x54 job4 1
 x55 R0000000 9 worker5 1
 x55 job5 1
 M0000002 'MARKER' 'INTEND'
RHS
 RHS1 worker1 1 worker2 1
 RHS1 worker3 1 worker4 1
 RHS1 worker5 1 job1 1
 RHS1 job2 1 job3 1
 RHS1 job4 1 job5 1
BOUNDS
 UP BND1 x11 1
 UP BND1 x12 1
 UP BND1 x13 1
 UP BND1 x14 1
 UP BND1 x15 1
 UP BND1 x21 1
 UP BND1 x22 1
 UP BND1 x23 1
 UP BND1 x24 1
 UP BND1 x25 1
 UP BND1 x31 1
 UP BND1 x32 1
 UP BND1 x33 1
 UP BND1 x34 1
 UP BND1 x35 1
 UP BND1 x41 1
 UP BND1 x42 1
 UP BND1 x43 1
 UP BND1 x44 1
 UP BND1 x45 1
 UP BND1 x51 1
 UP BND1 x52 1
 UP BND1 x53 1
 UP BND1 x54 1
 UP BND1 x55 1
ENDATA
