\ Items of ten kinds, up to a few of each, in a sack that holds 47.5; the greatest value.
Maximize
 value: 12 k1 + 9 k2 + 15 k3 + 7 k4 + 11 k5 + 5 k6 + 14 k7 + 8 k8 + 10 k9 + 6 k10
Subject To
 weight: 5.5 k1 + 4.2 k2 + 7.1 k3 + 3.3 k4 + 5.2 k5 + 2.6 k6 + 6.8 k7 + 3.9 k8 + 4.7 k9 + 2.9 k10 <= 47.5
Bounds
 k1 <= 3
 k2 <= 2
 k3 <= 2
 k4 <= 4
 k5 <= 3
 k6 <= 5
 k7 <= 2
 k8 <= 3
 k9 <= 2
 k10 <= 4
General
 k1 k2 k3 k4 k5 k6 k7 k8 k9 k10
End
