\ Five workers to five jobs, each worker one job and each job one worker, at the least cost.
Minimize
 cost: 9 x11 + 2 x12 + 7 x13 + 8 x14 + 6 x15
     + 6 x21 + 4 x22 + 3 x23 + 7 x24 + 5 x25
     + 5 x31 + 8 x32 + 1 x33 + 8 x34 + 7 x35
     + 7 x41 + 6 x42 + 9 x43 + 4 x44 + 3 x45
     + 4 x51 + 7 x52 + 5 x53 + 6 x54 + 9 x55
Subject To
 worker1: x11 + x12 + x13 + x14 + x15 = 1
 worker2: x21 + x22 + x23 + x24 + x25 = 1
 worker3: x31 + x32 + x33 + x34 + x35 = 1
 worker4: x41 + x42 + x43 + x44 + x45 = 1
 worker5: x51 + x52 + x53 + x54 + x55 = 1
 job1: x11 + x21 + x31 + x41 + x51 = 1
 job2: x12 + x22 + x32 + x42 + x52 = 1
 job3: x13 + x23 + x33 + x43 + x53 = 1
 job4: x14 + x24 + x34 + x44 + x54 = 1
 job5: x15 + x25 + x35 + x45 + x55 = 1
Binary
 x11 x12 x13 x14 x15 x21 x22 x23 x24 x25 x31 x32 x33 x34 x35
 x41 x42 x43 x44 x45 x51 x52 x53 x54 x55
End
