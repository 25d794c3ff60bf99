L\ the worked task
Maximize
 obj: 3 x1 + 5 x2
Subject To
 c1: x1 <= 4
 c2: 2 x2 <= 12
 c3: 3 x1 + 2 x2 <= 18
End
