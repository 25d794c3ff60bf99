MNAME          FIXED MODEL
ROWS
 N  COST
 L  LIM 1
 G  LIM 2
 E  BAL
COLUMNS
    MARKER    'MARKER'                 'INTORG'
    X ONE     COST               -1.   LIM 1               1.
    X ONE     BAL                 1.
    MARKER    'MARKER'                 'INTEND'
    Y TWO     COST               -2.   LIM 1               1.
    Y TWO     LIM 2               1.   BAL                -1.
    Z         COST                 1   LIM 2                1
RHS
              LIM 1               10   LIM 2              2.5
    OTHER     LIM 1                1
              BAL                -.5
RANGES
    RNG       LIM 1                4
BOUNDS
 UP BND       X ONE                3
 LO BND       Y TWO             -1.5
 MI BND       Z
 UP BND       Z                    4
ENDATA
