\ Three jobs, each through machine A and then machine B (job 3 through B first, then A); a machine does
\ one job at a time: for each pair of jobs on a machine a binary picks which goes first, a big-M row the
\ other. The last end (makespan) is minimised; start times are continuous.
Minimize
 makespan: cmax
Subject To
 route1: b1 - a1 >= 3
 route2: b2 - a2 >= 2.5
 route3: a3 - b3 >= 4
 end1: cmax - b1 >= 2
 end2: cmax - b2 >= 4
 end3: cmax - a3 >= 3.5
 a12: a1 - a2 + 100 oa12 >= 2.5
 a21: a2 - a1 - 100 oa12 >= -97
 a13: a1 - a3 + 100 oa13 >= 3.5
 a31: a3 - a1 - 100 oa13 >= -97
 a23: a2 - a3 + 100 oa23 >= 3.5
 a32: a3 - a2 - 100 oa23 >= -97.5
 b12: b1 - b2 + 100 ob12 >= 4
 b21: b2 - b1 - 100 ob12 >= -98
 b13: b1 - b3 + 100 ob13 >= 4
 b31: b3 - b1 - 100 ob13 >= -98
 b23: b2 - b3 + 100 ob23 >= 4
 b32: b3 - b2 - 100 ob23 >= -96
Binary
 oa12 oa13 oa23 ob12 ob13 ob23
End
