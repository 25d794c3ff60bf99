LMINIMIZE \ cost
 cost: 2 x + 3y
st
 \* a block
 comment *\ a: x + y => 4
 b: x - y =< 2
 c: x + 0 y = 3
end
