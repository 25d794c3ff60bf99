MNAME ranges
ROWS
 N cost
 E e1
 L l1
 G g1
COLUMNS
 x cost 1 e1 1
 x l1 1
 y cost 1 e1 1
 y g1 1
RHS
 e1 2 l1 5
 g1 1
RANGES
 RNG e1 3 l1 4
 RNG g1 2
ENDATA
