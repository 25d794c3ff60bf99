* Problem:
* Class:      MIP
* Rows:       354
* Columns:    729 (729 integer, 729 binary)
* Non-zeros:  2946
* Format:     Free MPS
*
NAME
ROWS
 N R0000000
 E cell11
 E cell12
 E cell13
 E cell14
 E cell15
 E cell16
 E cell17
 E cell18
 E cell19
 E cell21
 E cell22
 E cell23
 E cell24
 E cell25
 E cell26
 E cell27
 E cell28
 E cell29
 E cell31
 E cell32
 E cell33
 E cell34
 E cell35
 E cell36
 E cell37
 E cell38
 E cell39
 E cell41
 E cell42
 E cell43
 E cell44
 E cell45
 E cell46
 E cell47
 E cell48
 E cell49
 E cell51
 E cell52
 E cell53
 E cell54
 E cell55
 E cell56
 E cell57
 E cell58
 E cell59
 E cell61
 E cell62
 E cell63
 E cell64
 E cell65
 E cell66
 E cell67
 E cell68
 E cell69
 E cell71
 E cell72
 E cell73
 E cell74
 E cell75
 E cell76
 E cell77
 E cell78
 E cell79
 E cell81
 E cell82
 E cell83
 E cell84
 E cell85
 E cell86
 E cell87
 E cell88
 E cell89
 E cell91
 E cell92
 E cell93
 E cell94
 E cell95
 E cell96
 E cell97
 E cell98
 E cell99
 E row1d1
 E row1d2
 E row1d3
 E row1d4
 E row1d5
 E row1d6
 E row1d7
 E row1d8
 E row1d9
 E row2d1
 E row2d2
 E row2d3
 E row2d4
 E row2d5
 E row2d6
 E row2d7
 E row2d8
 E row2d9
 E row3d1
 E row3d2
 E row3d3
 E row3d4
 E row3d5
 E row3d6
 E row3d7
 E row3d8
 E row3d9
 E row4d1
 E row4d2
 E row4d3
 E row4d4
 E row4d5
 E row4d6
 E row4d7
 E row4d8
 E row4d9
 E row5d1
 E row5d2
 E row5d3
 E row5d4
 E row5d5
 E row5d6
 E row5d7
 E row5d8
 E row5d9
 E row6d1
 E row6d2
 E row6d3
 E row6d4
 E row6d5
 E row6d6
 E row6d7
 E row6d8
 E row6d9
 E row7d1
 E row7d2
 E row7d3
 E row7d4
 E row7d5
 E row7d6
 E row7d7
 E row7d8
 E row7d9
 E row8d1
 E row8d2
 E row8d3
 E row8d4
 E row8d5
 E row8d6
 E row8d7
 E row8d8
 E row8d9
 E row9d1
 E row9d2
 E row9d3
 E row9d4
 E row9d5
 E row9d6
 E row9d7
 E row9d8
 E row9d9
 E col1d1
 E col1d2
 E col1d3
 E col1d4
 E col1d5
 E col1d6
 E col1d7
 E col1d8
 E col1d9
 E col2d1
 E col2d2
 E col2d3
 E col2d4
 E col2d5
 E col2d6
 E col2d7
 E col2d8
 E col2d9
 E col3d1
 E col3d2
 E col3d3
 E col3d4
 E col3d5
 E col3d6
 E col3d7
 E col3d8
 E col3d9
 E col4d1
 E col4d2
 E col4d3
 E col4d4
 E col4d5
 E col4d6
 E col4d7
 E col4d8
 E col4d9
 E col5d1
 E col5d2
 E col5d3
 E col5d4
 E col5d5
 E col5d6
 E col5d7
 E col5d8
 E col5d9
 E col6d1
 E col6d2
 E col6d3
 E col6d4
 E col6d5
 E col6d6
 E col6d7
 E col6d8
 E col6d9
 E col7d1
 E col7d2
 E col7d3
 E col7d4
 E col7d5
 E col7d6
 E col7d7
 E col7d8
 E col7d9
 E col8d1
 E col8d2
 E col8d3
 E col8d4
 E col8d5
 E col8d6
 E col8d7
 E col8d8
 E col8d9
 E col9d1
 E col9d2
 E col9d3
 E col9d4
 E col9d5
 E col9d6
 E col9d7
 E col9d8
 E col9d9
 E box1d1
 E box1d2
 E box1d3
 E box1d4
 E box1d5
 E box1d6
 E box1d7
 E box1d8
 E box1d9
 E box2d1
 E box2d2
 E box2d3
 E box2d4
 E box2d5
 E box2d6
 E box2d7
 E box2d8
 E box2d9
 E box3d1
 E box3d2
 E box3d3
 E box3d4
 E box3d5
 E box3d6
 E box3d7
 E box3d8
 E box3d9
 E box4d1
 E box4d2
 E box4d3
 E box4d4
 E box4d5
 E box4d6
 E box4d7
 E box4d8
 E box4d9
 E box5d1
 E box5d2
 E box5d3
 E box5d4
 E box5d5
 E box5d6
 E box5d7
 E box5d8
 E box5d9
 E box6d1
 E box6d2
 E box6d3
 E box6d4
 E box6d5
 E box6d6
 E box6d7
 E box6d8
 E box6d9
 E box7d1
 E box7d2
 E box7d3
 E box7d4
 E box7d5
 E box7d6
 E box7d7
 E box7d8
 E box7d9
 E box8d1
 E box8d2
 E box8d3
 E box8d4
 E box8d5
 E box8d6
 E box8d7
 E box8d8
 E box8d9
 E box9d1
 E box9d2
 E box9d3
 E box9d4
 E box9d5
 E box9d6
 E box9d7
 E box9d8
 E box9d9
 E given11
 E given12
 E given15
 E given21
 E given24
 E given25
 E given26
 E given32
 E given33
 E given38
 E given41
 E given45
 E given49
 E given51
 E given54
 E given56
 E given59
 E given61
 E given65
 E given69
 E given72
 E given77
 E given78
 E given84
 E given85
 E given86
 E given89
 E given95
 E given98
 E given99
COLUMNS
 M0000001 'MARKER' 'INTORG'
 x111 R0000000 1 cell11 1
 x111 row1d1 1 col1d1 1
 x111 box1d1 1
 x112 R0000000 2 cell11 1
 x112 row1d2 1 col1d2 1
 x112 box1d2 1
 x113 R0000000 3 cell11 1
 x113 row1d3 1 col1d3 1
 x113 box1d3 1
 x114 R0000000 4 cell11 1
 x114 row1d4 1 col1d4 1
 x114 box1d4 1
 x115 R0000000 5 cell11 1
 x115 row1d5 1 col1d5 1
 x115 box1d5 1 given11 1
 x116 R0000000 6 cell11 1
 x116 row1d6 1 col1d6 1
 x116 box1d6 1
 x117 R0000000 7 cell11 1
 x117 row1d7 1 col1d7 1
 x117 box1d7 1
 x118 R0000000 8 cell11 1
 x118 row1d8 1 col1d8 1
 x118 box1d8 1
 x119 R0000000 9 cell11 1
 x119 row1d9 1 col1d9 1
 x119 box1d9 1
 x121 R0000000 1 cell12 1
 x121 row1d1 1 col2d1 1
 x121 box1d1 1
 x122 R0000000 2 cell12 1
 x122 row1d2 1 col2d2 1
 x122 box1d2 1
 x123 R0000000 3 cell12 1
 x123 row1d3 1 col2d3 1
 x123 box1d3 1 given12 1
 x124 R0000000 4 cell12 1
 x124 row1d4 1 col2d4 1
 x124 box1d4 1
 x125 R0000000 5 cell12 1
 x125 row1d5 1 col2d5 1
 x125 box1d5 1
 x126 R0000000 6 cell12 1
 x126 row1d6 1 col2d6 1
 x126 box1d6 1
 x127 R0000000 7 cell12 1
 x127 row1d7 1 col2d7 1
 x127 box1d7 1
 x128 R0000000 8 cell12 1
 x128 row1d8 1 col2d8 1
 x128 box1d8 1
 x129 R0000000 9 cell12 1
 x129 row1d9 1 col2d9 1
 x129 box1d9 1
 x131 R0000000 1 cell13 1
 x131 row1d1 1 col3d1 1
 x131 box1d1 1
 x132 R0000000 2 cell13 1
 x132 row1d2 1 col3d2 1
 x132 box1d2 1
 x133 R0000000 3 cell13 1
 x133 row1d3 1 col3d3 1
 x133 box1d3 1
 x134 R0000000 4 cell13 1
 x134 row1d4 1 col3d4 1
 x134 box1d4 1
 x135 R0000000 5 cell13 1
 x135 row1d5 1 col3d5 1
 x135 box1d5 1
 x136 R0000000 6 cell13 1
 x136 row1d6 1 col3d6 1
 x136 box1d6 1
 x137 R0000000 7 cell13 1
 x137 row1d7 1 col3d7 1
 x137 box1d7 1
 x138 R0000000 8 cell13 1
 x138 row1d8 1 col3d8 1
 x138 box1d8 1
 x139 R0000000 9 cell13 1
 x139 row1d9 1 col3d9 1
 x139 box1d9 1
 x141 R0000000 1 cell14 1
 x141 row1d1 1 col4d1 1
 x141 box2d1 1
 x142 R0000000 2 cell14 1
 x142 row1d2 1 col4d2 1
 x142 box2d2 1
 x143 R0000000 3 cell14 1
 x143 row1d3 1 col4d3 1
 x143 box2d3 1
 x144 R0000000 4 cell14 1
 x144 row1d4 1 col4d4 1
 x144 box2d4 1
 x145 R0000000 5 cell14 1
 x145 row1d5 1 col4d5 1
 x145 box2d5 1
 x146 R0000000 6 cell14 1
 x146 row1d6 1 col4d6 1
 x146 box2d6 1
 x147 R0000000 7 cell14 1
 x147 row1d7 1 col4d7 1
 x147 box2d7 1
 x148 R0000000 8 cell14 1
 x148 row1d8 1 col4d8 1
 x148 box2d8 1
 x149 R0000000 9 cell14 1
 x149 row1d9 1 col4d9 1
 x149 box2d9 1
 x151 R0000000 1 cell15 1
 x151 row1d1 1 col5d1 1
 x151 box2d1 1
 x152 R0000000 2 cell15 1
 x152 row1d2 1 col5d2 1
 x152 box2d2 1
 x153 R0000000 3 cell15 1
 x153 row1d3 1 col5d3 1
 x153 box2d3 1
 x154 R0000000 4 cell15 1
 x154 row1d4 1 col5d4 1
 x154 box2d4 1
 x155 R0000000 5 cell15 1
 x155 row1d5 1 col5d5 1
 x155 box2d5 1
 x156 R0000000 6 cell15 1
 x156 row1d6 1 col5d6 1
 x156 box2d6 1
 x157 R0000000 7 cell15 1
 x157 row1d7 1 col5d7 1
 x157 box2d7 1 given15 1
 x158 R0000000 8 cell15 1
 x158 row1d8 1 col5d8 1
 x158 box2d8 1
 x159 R0000000 9 cell15 1
 x159 row1d9 1 col5d9 1
 x159 box2d9 1
 x161 R0000000 1 cell16 1
 x161 row1d1 1 col6d1 1
 x161 box2d1 1
 x162 R0000000 2 cell16 1
 x162 row1d2 1 col6d2 1
 x162 box2d2 1
 x163 R0000000 3 cell16 1
 x163 row1d3 1 col6d3 1
 x163 box2d3 1
 x164 R0000000 4 cell16 1
 x164 row1d4 1 col6d4 1
 x164 box2d4 1
 x165 R0000000 5 cell16 1
 x165 row1d5 1 col6d5 1
 x165 box2d5 1
 x166 R0000000 6 cell16 1
 x166 row1d6 1 col6d6 1
 x166 box2d6 1
 x167 R0000000 7 cell16 1
 x167 row1d7 1 col6d7 1
 x167 box2d7 1
 x168 R0000000 8 cell16 1
 x168 row1d8 1 col6d8 1
 x168 box2d8 1
 x169 R0000000 9 cell16 1
 x169 row1d9 1 col6d9 1
 x169 box2d9 1
 x171 R0000000 1 cell17 1
 x171 row1d1 1 col7d1 1
 x171 box3d1 1
 x172 R0000000 2 cell17 1
 x172 row1d2 1 col7d2 1
 x172 box3d2 1
 x173 R0000000 3 cell17 1
 x173 row1d3 1 col7d3 1
 x173 box3d3 1
 x174 R0000000 4 cell17 1
 x174 row1d4 1 col7d4 1
 x174 box3d4 1
 x175 R0000000 5 cell17 1
 x175 row1d5 1 col7d5 1
 x175 box3d5 1
 x176 R0000000 6 cell17 1
 x176 row1d6 1 col7d6 1
 x176 box3d6 1
 x177 R0000000 7 cell17 1
 x177 row1d7 1 col7d7 1
 x177 box3d7 1
 x178 R0000000 8 cell17 1
 x178 row1d8 1 col7d8 1
 x178 box3d8 1
 x179 R0000000 9 cell17 1
 x179 row1d9 1 col7d9 1
 x179 box3d9 1
 x181 R0000000 1 cell18 1
 x181 row1d1 1 col8d1 1
 x181 box3d1 1
 x182 R0000000 2 cell18 1
 x182 row1d2 1 col8d2 1
 x182 box3d2 1
 x183 R0000000 3 cell18 1
 x183 row1d3 1 col8d3 1
 x183 box3d3 1
 x184 R0000000 4 cell18 1
 x184 row1d4 1 col8d4 1
 x184 box3d4 1
 x185 R0000000 5 cell18 1
 x185 row1d5 1 col8d5 1
 x185 box3d5 1
 x186 R0000000 6 cell18 1
 x186 row1d6 1 col8d6 1
 x186 box3d6 1
 x187 R0000000 7 cell18 1
 x187 row1d7 1 col8d7 1
 x187 box3d7 1
 x188 R0000000 8 cell18 1
 x188 row1d8 1 col8d8 1
 x188 box3d8 1
 x189 R0000000 9 cell18 1
 x189 row1d9 1 col8d9 1
 x189 box3d9 1
 x191 R0000000 1 cell19 1
 x191 row1d1 1 col9d1 1
 x191 box3d1 1
 x192 R0000000 2 cell19 1
 x192 row1d2 1 col9d2 1
 x192 box3d2 1
 x193 R0000000 3 cell19 1
 x193 row1d3 1 col9d3 1
 x193 box3d3 1
 x194 R0000000 4 cell19 1
 x194 row1d4 1 col9d4 1
 x194 box3d4 1
 x195 R0000000 5 cell19 1
 x195 row1d5 1 col9d5 1
 x195 box3d5 1
 x196 R0000000 6 cell19 1
 x196 row1d6 1 col9d6 1
 x196 box3d6 1
 x197 R0000000 7 cell19 1
 x197 row1d7 1 col9d7 1
 x197 box3d7 1
 x198 R0000000 8 cell19 1
 x198 row1d8 1 col9d8 1
 x198 box3d8 1
 x199 R0000000 9 cell19 1
 x199 row1d9 1 col9d9 1
 x199 box3d9 1
 x211 R0000000 1 cell21 1
 x211 row2d1 1 col1d1 1
 x211 box1d1 1
 x212 R0000000 2 cell21 1
 x212 row2d2 1 col1d2 1
 x212 box1d2 1
 x213 R0000000 3 cell21 1
 x213 row2d3 1 col1d3 1
 x213 box1d3 1
 x214 R0000000 4 cell21 1
 x214 row2d4 1 col1d4 1
 x214 box1d4 1
 x215 R0000000 5 cell21 1
 x215 row2d5 1 col1d5 1
 x215 box1d5 1
 x216 R0000000 6 cell21 1
 x216 row2d6 1 col1d6 1
 x216 box1d6 1 given21 1
 x217 R0000000 7 cell21 1
 x217 row2d7 1 col1d7 1
 x217 box1d7 1
 x218 R0000000 8 cell21 1
 x218 row2d8 1 col1d8 1
 x218 box1d8 1
 x219 R0000000 9 cell21 1
 x219 row2d9 1 col1d9 1
 x219 box1d9 1
 x221 R0000000 1 cell22 1
 x221 row2d1 1 col2d1 1
 x221 box1d1 1
 x222 R0000000 2 cell22 1
 x222 row2d2 1 col2d2 1
 x222 box1d2 1
 x223 R0000000 3 cell22 1
 x223 row2d3 1 col2d3 1
 x223 box1d3 1
 x224 R0000000 4 cell22 1
 x224 row2d4 1 col2d4 1
 x224 box1d4 1
 x225 R0000000 5 cell22 1
 x225 row2d5 1 col2d5 1
 x225 box1d5 1
 x226 R0000000 6 cell22 1
 x226 row2d6 1 col2d6 1
 x226 box1d6 1
 x227 R0000000 7 cell22 1
 x227 row2d7 1 col2d7 1
 x227 box1d7 1
 x228 R0000000 8 cell22 1
 x228 row2d8 1 col2d8 1
 x228 box1d8 1
 x229 R0000000 9 cell22 1
 x229 row2d9 1 col2d9 1
 x229 box1d9 1
 x231 R0000000 1 cell23 1
 x231 row2d1 1 col3d1 1
 x231 box1d1 1
 x232 R0000000 2 cell23 1
 x232 row2d2 1 col3d2 1
 x232 box1d2 1
 x233 R0000000 3 cell23 1
 x233 row2d3 1 col3d3 1
 x233 box1d3 1
 x234 R0000000 4 cell23 1
 x234 row2d4 1 col3d4 1
 x234 box1d4 1
 x235 R0000000 5 cell23 1
 x235 row2d5 1 col3d5 1
 x235 box1d5 1
 x236 R0000000 6 cell23 1
 x236 row2d6 1 col3d6 1
 x236 box1d6 1
 x237 R0000000 7 cell23 1
 x237 row2d7 1 col3d7 1
 x237 box1d7 1
 x238 R0000000 8 cell23 1
 x238 row2d8 1 col3d8 1
 x238 box1d8 1
 x239 R0000000 9 cell23 1
 x239 row2d9 1 col3d9 1
 x239 box1d9 1
 x241 R0000000 1 cell24 1
 x241 row2d1 1 col4d1 1
 x241 box2d1 1 given24 1
 x242 R0000000 2 cell24 1
 x242 row2d2 1 col4d2 1
 x242 box2d2 1
 x243 R0000000 3 cell24 1
 x243 row2d3 1 col4d3 1
 x243 box2d3 1
 x244 R0000000 4 cell24 1
 x244 row2d4 1 col4d4 1
 x244 box2d4 1
 x245 R0000000 5 cell24 1
 x245 row2d5 1 col4d5 1
 x245 box2d5 1
 x246 R0000000 6 cell24 1
 x246 row2d6 1 col4d6 1
 x246 box2d6 1
 x247 R0000000 7 cell24 1
 x247 row2d7 1 col4d7 1
 x247 box2d7 1
 x248 R0000000 8 cell24 1
 x248 row2d8 1 col4d8 1
 x248 box2d8 1
 x249 R0000000 9 cell24 1
 x249 row2d9 1 col4d9 1
 x249 box2d9 1
 x251 R0000000 1 cell25 1
 x251 row2d1 1 col5d1 1
 x251 box2d1 1
 x252 R0000000 2 cell25 1
 x252 row2d2 1 col5d2 1
 x252 box2d2 1
 x253 R0000000 3 cell25 1
 x253 row2d3 1 col5d3 1
 x253 box2d3 1
 x254 R0000000 4 cell25 1
 x254 row2d4 1 col5d4 1
 x254 box2d4 1
 x255 R0000000 5 cell25 1
 x255 row2d5 1 col5d5 1
 x255 box2d5 1
 x256 R0000000 6 cell25 1
 x256 row2d6 1 col5d6 1
 x256 box2d6 1
 x257 R0000000 7 cell25 1
 x257 row2d7 1 col5d7 1
 x257 box2d7 1
 x258 R0000000 8 cell25 1
 x258 row2d8 1 col5d8 1
 x258 box2d8 1
 x259 R0000000 9 cell25 1
 x259 row2d9 1 col5d9 1
 x259 box2d9 1 given25 1
 x261 R0000000 1 cell26 1
 x261 row2d1 1 col6d1 1
 x261 box2d1 1
 x262 R0000000 2 cell26 1
 x262 row2d2 1 col6d2 1
 x262 box2d2 1
 x263 R0000000 3 cell26 1
 x263 row2d3 1 col6d3 1
 x263 box2d3 1
 x264 R0000000 4 cell26 1
 x264 row2d4 1 col6d4 1
 x264 box2d4 1
 x265 R0000000 5 cell26 1
 x265 row2d5 1 col6d5 1
 x265 box2d5 1 given26 1
 x266 R0000000 6 cell26 1
 x266 row2d6 1 col6d6 1
 x266 box2d6 1
 x267 R0000000 7 cell26 1
 x267 row2d7 1 col6d7 1
 x267 box2d7 1
 x268 R0000000 8 cell26 1
 x268 row2d8 1 col6d8 1
 x268 box2d8 1
 x269 R0000000 9 cell26 1
 x269 row2d9 1 col6d9 1
 x269 box2d9 1
 x271 R0000000 1 cell27 1
 x271 row2d1 1 col7d1 1
 x271 box3d1 1
 x272 R0000000 2 cell27 1
 x272 row2d2 1 col7d2 1
 x272 box3d2 1
 x273 R0000000 3 cell27 1
 x273 row2d3 1 col7d3 1
 x273 box3d3 1
 x274 R0000000 4 cell27 1
 x274 row2d4 1 col7d4 1
 x274 box3d4 1
 x275 R0000000 5 cell27 1
 x275 row2d5 1 col7d5 1
 x275 box3d5 1
 x276 R0000000 6 cell27 1
 x276 row2d6 1 col7d6 1
 x276 box3d6 1
 x277 R0000000 7 cell27 1
 x277 row2d7 1 col7d7 1
 x277 box3d7 1
 x278 R0000000 8 cell27 1
 x278 row2d8 1 col7d8 1
 x278 box3d8 1
 x279 R0000000 9 cell27 1
 x279 row2d9 1 col7d9 1
 x279 box3d9 1
 x281 R0000000 1 cell28 1
 x281 row2d1 1 col8d1 1
 x281 box3d1 1
 x282 R0000000 2 cell28 1
 x282 row2d2 1 col8d2 1
 x282 box3d2 1
 x283 R0000000 3 cell28 1
 x283 row2d3 1 col8d3 1
 x283 box3d3 1
 x284 R0000000 4 cell28 1
 x284 row2d4 1 col8d4 1
 x284 box3d4 1
 x285 R0000000 5 cell28 1
 x285 row2d5 1 col8d5 1
 x285 box3d5 1
 x286 R0000000 6 cell28 1
 x286 row2d6 1 col8d6 1
 x286 box3d6 1
 x287 R0000000 7 cell28 1
 x287 row2d7 1 col8d7 1
 x287 box3d7 1
 x288 R0000000 8 cell28 1
 x288 row2d8 1 col8d8 1
 x288 box3d8 1
 x289 R0000000 9 cell28 1
 x289 row2d9 1 col8d9 1
 x289 box3d9 1
 x291 R0000000 1 cell29 1
 x291 row2d1 1 col9d1 1
 x291 box3d1 1
 x292 R0000000 2 cell29 1
 x292 row2d2 1 col9d2 1
 x292 box3d2 1
 x293 R0000000 3 cell29 1
 x293 row2d3 1 col9d3 1
 x293 box3d3 1
 x294 R0000000 4 cell29 1
 x294 row2d4 1 col9d4 1
 x294 box3d4 1
 x295 R0000000 5 cell29 1
 x295 row2d5 1 col9d5 1
 x295 box3d5 1
 x296 R0000000 6 cell29 1
 x296 row2d6 1 col9d6 1
 x296 box3d6 1
 x297 R0000000 7 cell29 1
 x297 row2d7 1 col9d7 1
 x297 box3d7 1
 x298 R0000000 8 cell29 1
 x298 row2d8 1 col9d8 1
 x298 box3d8 1
 x299 R0000000 9 cell29 1
 x299 row2d9 1 col9d9 1
 x299 box3d9 1
 x311 R0000000 1 cell31 1
 x311 row3d1 1 col1d1 1
 x311 box1d1 1
 x312 R0000000 2 cell31 1
 x312 row3d2 1 col1d2 1
 x312 box1d2 1
 x313 R0000000 3 cell31 1
 x313 row3d3 1 col1d3 1
 x313 box1d3 1
 x314 R0000000 4 cell31 1
 x314 row3d4 1 col1d4 1
 x314 box1d4 1
 x315 R0000000 5 cell31 1
 x315 row3d5 1 col1d5 1
 x315 box1d5 1
 x316 R0000000 6 cell31 1
 x316 row3d6 1 col1d6 1
 x316 box1d6 1
 x317 R0000000 7 cell31 1
 x317 row3d7 1 col1d7 1
 x317 box1d7 1
 x318 R0000000 8 cell31 1
 x318 row3d8 1 col1d8 1
 x318 box1d8 1
 x319 R0000000 9 cell31 1
 x319 row3d9 1 col1d9 1
 x319 box1d9 1
 x321 R0000000 1 cell32 1
 x321 row3d1 1 col2d1 1
 x321 box1d1 1
 x322 R0000000 2 cell32 1
 x322 row3d2 1 col2d2 1
 x322 box1d2 1
 x323 R0000000 3 cell32 1
 x323 row3d3 1 col2d3 1
 x323 box1d3 1
 x324 R0000000 4 cell32 1
 x324 row3d4 1 col2d4 1
 x324 box1d4 1
 x325 R0000000 5 cell32 1
 x325 row3d5 1 col2d5 1
 x325 box1d5 1
 x326 R0000000 6 cell32 1
 x326 row3d6 1 col2d6 1
 x326 box1d6 1
 x327 R0000000 7 cell32 1
 x327 row3d7 1 col2d7 1
 x327 box1d7 1
 x328 R0000000 8 cell32 1
 x328 row3d8 1 col2d8 1
 x328 box1d8 1
 x329 R0000000 9 cell32 1
 x329 row3d9 1 col2d9 1
 x329 box1d9 1 given32 1
 x331 R0000000 1 cell33 1
 x331 row3d1 1 col3d1 1
 x331 box1d1 1
 x332 R0000000 2 cell33 1
 x332 row3d2 1 col3d2 1
 x332 box1d2 1
 x333 R0000000 3 cell33 1
 x333 row3d3 1 col3d3 1
 x333 box1d3 1
 x334 R0000000 4 cell33 1
 x334 row3d4 1 col3d4 1
 x334 box1d4 1
 x335 R0000000 5 cell33 1
 x335 row3d5 1 col3d5 1
 x335 box1d5 1
 x336 R0000000 6 cell33 1
 x336 row3d6 1 col3d6 1
 x336 box1d6 1
 x337 R0000000 7 cell33 1
 x337 row3d7 1 col3d7 1
 x337 box1d7 1
 x338 R0000000 8 cell33 1
 x338 row3d8 1 col3d8 1
 x338 box1d8 1 given33 1
 x339 R0000000 9 cell33 1
 x339 row3d9 1 col3d9 1
 x339 box1d9 1
 x341 R0000000 1 cell34 1
 x341 row3d1 1 col4d1 1
 x341 box2d1 1
 x342 R0000000 2 cell34 1
 x342 row3d2 1 col4d2 1
 x342 box2d2 1
 x343 R0000000 3 cell34 1
 x343 row3d3 1 col4d3 1
 x343 box2d3 1
 x344 R0000000 4 cell34 1
 x344 row3d4 1 col4d4 1
 x344 box2d4 1
 x345 R0000000 5 cell34 1
 x345 row3d5 1 col4d5 1
 x345 box2d5 1
 x346 R0000000 6 cell34 1
 x346 row3d6 1 col4d6 1
 x346 box2d6 1
 x347 R0000000 7 cell34 1
 x347 row3d7 1 col4d7 1
 x347 box2d7 1
 x348 R0000000 8 cell34 1
 x348 row3d8 1 col4d8 1
 x348 box2d8 1
 x349 R0000000 9 cell34 1
 x349 row3d9 1 col4d9 1
 x349 box2d9 1
 x351 R0000000 1 cell35 1
 x351 row3d1 1 col5d1 1
 x351 box2d1 1
 x352 R0000000 2 cell35 1
 x352 row3d2 1 col5d2 1
 x352 box2d2 1
 x353 R0000000 3 cell35 1
 x353 row3d3 1 col5d3 1
 x353 box2d3 1
 x354 R0000000 4 cell35 1
 x354 row3d4 1 col5d4 1
 x354 box2d4 1
 x355 R0000000 5 cell35 1
 x355 row3d5 1 col5d5 1
 x355 box2d5 1
 x356 R0000000 6 cell35 1
 x356 row3d6 1 col5d6 1
 x356 box2d6 1
 x357 R0000000 7 cell35 1
 x357 row3d7 1 col5d7 1
 x357 box2d7 1
 x358 R0000000 8 cell35 1
 x358 row3d8 1 col5d8 1
 x358 box2d8 1
 x359 R0000000 9 cell35 1
 x359 row3d9 1 col5d9 1
 x359 box2d9 1
 x361 R0000000 1 cell36 1
 x361 row3d1 1 col6d1 1
 x361 box2d1 1
 x362 R0000000 2 cell36 1
 x362 row3d2 1 col6d2 1
 x362 box2d2 1
 x363 R0000000 3 cell36 1
 x363 row3d3 1 col6d3 1
 x363 box2d3 1
 x364 R0000000 4 cell36 1
 x364 row3d4 1 col6d4 1
 x364 box2d4 1
 x365 R0000000 5 cell36 1
 x365 row3d5 1 col6d5 1
 x365 box2d5 1
 x366 R0000000 6 cell36 1
 x366 row3d6 1 col6d6 1
 x366 box2d6 1
 x367 R0000000 7 cell36 1
 x367 row3d7 1 col6d7 1
 x367 box2d7 1
 x368 R0000000 8 cell36 1
 x368 row3d8 1 col6d8 1
 x368 box2d8 1
 x369 R0000000 9 cell36 1
 x369 row3d9 1 col6d9 1
 x369 box2d9 1
 x371 R0000000 1 cell37 1
 x371 row3d1 1 col7d1 1
 x371 box3d1 1
 x372 R0000000 2 cell37 1
 x372 row3d2 1 col7d2 1
 x372 box3d2 1
 x373 R0000000 3 cell37 1
 x373 row3d3 1 col7d3 1
 x373 box3d3 1
 x374 R0000000 4 cell37 1
 x374 row3d4 1 col7d4 1
 x374 box3d4 1
 x375 R0000000 5 cell37 1
 x375 row3d5 1 col7d5 1
 x375 box3d5 1
 x376 R0000000 6 cell37 1
 x376 row3d6 1 col7d6 1
 x376 box3d6 1
 x377 R0000000 7 cell37 1
 x377 row3d7 1 col7d7 1
 x377 box3d7 1
 x378 R0000000 8 cell37 1
 x378 row3d8 1 col7d8 1
 x378 box3d8 1
 x379 R0000000 9 cell37 1
 x379 row3d9 1 col7d9 1
 x379 box3d9 1
 x381 R0000000 1 cell38 1
 x381 row3d1 1 col8d1 1
 x381 box3d1 1
 x382 R0000000 2 cell38 1
 x382 row3d2 1 col8d2 1
 x382 box3d2 1
 x383 R0000000 3 cell38 1
 x383 row3d3 1 col8d3 1
 x383 box3d3 1
 x384 R0000000 4 cell38 1
 x384 row3d4 1 col8d4 1
 x384 box3d4 1
 x385 R0000000 5 cell38 1
 x385 row3d5 1 col8d5 1
 x385 box3d5 1
 x386 R0000000 6 cell38 1
 x386 row3d6 1 col8d6 1
 x386 box3d6 1 given38 1
 x387 R0000000 7 cell38 1
 x387 row3d7 1 col8d7 1
 x387 box3d7 1
 x388 R0000000 8 cell38 1
 x388 row3d8 1 col8d8 1
 x388 box3d8 1
 x389 R0000000 9 cell38 1
 x389 row3d9 1 col8d9 1
 x389 box3d9 1
 x391 R0000000 1 cell39 1
 x391 row3d1 1 col9d1 1
 x391 box3d1 1
 x392 R0000000 2 cell39 1
 x392 row3d2 1 col9d2 1
 x392 box3d2 1
 x393 R0000000 3 cell39 1
 x393 row3d3 1 col9d3 1
 x393 box3d3 1
 x394 R0000000 4 cell39 1
 x394 row3d4 1 col9d4 1
 x394 box3d4 1
 x395 R0000000 5 cell39 1
 x395 row3d5 1 col9d5 1
 x395 box3d5 1
 x396 R0000000 6 cell39 1
 x396 row3d6 1 col9d6 1
 x396 box3d6 1
 x397 R0000000 7 cell39 1
 x397 row3d7 1 col9d7 1
 x397 box3d7 1
 x398 R0000000 8 cell39 1
 x398 row3d8 1 col9d8 1
 x398 box3d8 1
 x399 R0000000 9 cell39 1
 x399 row3d9 1 col9d9 1
 x399 box3d9 1
 x411 R0000000 1 cell41 1
 x411 row4d1 1 col1d1 1
 x411 box4d1 1
 x412 R0000000 2 cell41 1
 x412 row4d2 1 col1d2 1
 x412 box4d2 1
 x413 R0000000 3 cell41 1
 x413 row4d3 1 col1d3 1
 x413 box4d3 1
 x414 R0000000 4 cell41 1
 x414 row4d4 1 col1d4 1
 x414 box4d4 1
 x415 R0000000 5 cell41 1
 x415 row4d5 1 col1d5 1
 x415 box4d5 1
 x416 R0000000 6 cell41 1
 x416 row4d6 1 col1d6 1
 x416 box4d6 1
 x417 R0000000 7 cell41 1
 x417 row4d7 1 col1d7 1
 x417 box4d7 1
 x418 R0000000 8 cell41 1
 x418 row4d8 1 col1d8 1
 x418 box4d8 1 given41 1
 x419 R0000000 9 cell41 1
 x419 row4d9 1 col1d9 1
 x419 box4d9 1
 x421 R0000000 1 cell42 1
 x421 row4d1 1 col2d1 1
 x421 box4d1 1
 x422 R0000000 2 cell42 1
 x422 row4d2 1 col2d2 1
 x422 box4d2 1
 x423 R0000000 3 cell42 1
 x423 row4d3 1 col2d3 1
 x423 box4d3 1
 x424 R0000000 4 cell42 1
 x424 row4d4 1 col2d4 1
 x424 box4d4 1
 x425 R0000000 5 cell42 1
 x425 row4d5 1 col2d5 1
 x425 box4d5 1
 x426 R0000000 6 cell42 1
 x426 row4d6 1 col2d6 1
 x426 box4d6 1
 x427 R0000000 7 cell42 1
 x427 row4d7 1 col2d7 1
 x427 box4d7 1
 x428 R0000000 8 cell42 1
 x428 row4d8 1 col2d8 1
 x428 box4d8 1
 x429 R0000000 9 cell42 1
 x429 row4d9 1 col2d9 1
 x429 box4d9 1
 x431 R0000000 1 cell43 1
 x431 row4d1 1 col3d1 1
 x431 box4d1 1
 x432 R0000000 2 cell43 1
 x432 row4d2 1 col3d2 1
 x432 box4d2 1
 x433 R0000000 3 cell43 1
 x433 row4d3 1 col3d3 1
 x433 box4d3 1
 x434 R0000000 4 cell43 1
 x434 row4d4 1 col3d4 1
 x434 box4d4 1
 x435 R0000000 5 cell43 1
 x435 row4d5 1 col3d5 1
 x435 box4d5 1
 x436 R0000000 6 cell43 1
 x436 row4d6 1 col3d6 1
 x436 box4d6 1
 x437 R0000000 7 cell43 1
 x437 row4d7 1 col3d7 1
 x437 box4d7 1
 x438 R0000000 8 cell43 1
 x438 row4d8 1 col3d8 1
 x438 box4d8 1
 x439 R0000000 9 cell43 1
 x439 row4d9 1 col3d9 1
 x439 box4d9 1
 x441 R0000000 1 cell44 1
 x441 row4d1 1 col4d1 1
 x441 box5d1 1
 x442 R0000000 2 cell44 1
 x442 row4d2 1 col4d2 1
 x442 box5d2 1
 x443 R0000000 3 cell44 1
 x443 row4d3 1 col4d3 1
 x443 box5d3 1
 x444 R0000000 4 cell44 1
 x444 row4d4 1 col4d4 1
 x444 box5d4 1
 x445 R0000000 5 cell44 1
 x445 row4d5 1 col4d5 1
 x445 box5d5 1
 x446 R0000000 6 cell44 1
 x446 row4d6 1 col4d6 1
 x446 box5d6 1
 x447 R0000000 7 cell44 1
 x447 row4d7 1 col4d7 1
 x447 box5d7 1
 x448 R0000000 8 cell44 1
 x448 row4d8 1 col4d8 1
 x448 box5d8 1
 x449 R0000000 9 cell44 1
 x449 row4d9 1 col4d9 1
 x449 box5d9 1
 x451 R0000000 1 cell45 1
 x451 row4d1 1 col5d1 1
 x451 box5d1 1
 x452 R0000000 2 cell45 1
 x452 row4d2 1 col5d2 1
 x452 box5d2 1
 x453 R0000000 3 cell45 1
 x453 row4d3 1 col5d3 1
 x453 box5d3 1
 x454 R0000000 4 cell45 1
 x454 row4d4 1 col5d4 1
 x454 box5d4 1
 x455 R0000000 5 cell45 1
 x455 row4d5 1 col5d5 1
 x455 box5d5 1
 x456 R0000000 6 cell45 1
 x456 row4d6 1 col5d6 1
 x456 box5d6 1 given45 1
 x457 R0000000 7 cell45 1
 x457 row4d7 1 col5d7 1
 x457 box5d7 1
 x458 R0000000 8 cell45 1
 x458 row4d8 1 col5d8 1
 x458 box5d8 1
 x459 R0000000 9 cell45 1
 x459 row4d9 1 col5d9 1
 x459 box5d9 1
 x461 R0000000 1 cell46 1
 x461 row4d1 1 col6d1 1
 x461 box5d1 1
 x462 R0000000 2 cell46 1
 x462 row4d2 1 col6d2 1
 x462 box5d2 1
 x463 R0000000 3 cell46 1
 x463 row4d3 1 col6d3 1
 x463 box5d3 1
 x464 R0000000 4 cell46 1
 x464 row4d4 1 col6d4 1
 x464 box5d4 1
 x465 R0000000 5 cell46 1
 x465 row4d5 1 col6d5 1
 x465 box5d5 1
 x466 R0000000 6 cell46 1
 x466 row4d6 1 col6d6 1
 x466 box5d6 1
 x467 R0000000 7 cell46 1
 x467 row4d7 1 col6d7 1
 x467 box5d7 1
 x468 R0000000 8 cell46 1
 x468 row4d8 1 col6d8 1
 x468 box5d8 1
 x469 R0000000 9 cell46 1
 x469 row4d9 1 col6d9 1
 x469 box5d9 1
 x471 R0000000 1 cell47 1
 x471 row4d1 1 col7d1 1
 x471 box6d1 1
 x472 R0000000 2 cell47 1
 x472 row4d2 1 col7d2 1
 x472 box6d2 1
 x473 R0000000 3 cell47 1
 x473 row4d3 1 col7d3 1
 x473 box6d3 1
 x474 R0000000 4 cell47 1
 x474 row4d4 1 col7d4 1
 x474 box6d4 1
 x475 R0000000 5 cell47 1
 x475 row4d5 1 col7d5 1
 x475 box6d5 1
 x476 R0000000 6 cell47 1
 x476 row4d6 1 col7d6 1
 x476 box6d6 1
 x477 R0000000 7 cell47 1
 x477 row4d7 1 col7d7 1
 x477 box6d7 1
 x478 R0000000 8 cell47 1
 x478 row4d8 1 col7d8 1
 x478 box6d8 1
 x479 R0000000 9 cell47 1
 x479 row4d9 1 col7d9 1
 x479 box6d9 1
 x481 R0000000 1 cell48 1
 x481 row4d1 1 col8d1 1
 x481 box6d1 1
 x482 R0000000 2 cell48 1
 x482 row4d2 1 col8d2 1
 x482 box6d2 1
 x483 R0000000 3 cell48 1
 x483 row4d3 1 col8d3 1
 x483 box6d3 1
 x484 R0000000 4 cell48 1
 x484 row4d4 1 col8d4 1
 x484 box6d4 1
 x485 R0000000 5 cell48 1
 x485 row4d5 1 col8d5 1
 x485 box6d5 1
 x486 R0000000 6 cell48 1
 x486 row4d6 1 col8d6 1
 x486 box6d6 1
 x487 R0000000 7 cell48 1
 x487 row4d7 1 col8d7 1
 x487 box6d7 1
 x488 R0000000 8 cell48 1
 x488 row4d8 1 col8d8 1
 x488 box6d8 1
 x489 R0000000 9 cell48 1
 x489 row4d9 1 col8d9 1
 x489 box6d9 1
 x491 R0000000 1 cell49 1
 x491 row4d1 1 col9d1 1
 x491 box6d1 1
 x492 R0000000 2 cell49 1
 x492 row4d2 1 col9d2 1
 x492 box6d2 1
 x493 R0000000 3 cell49 1
 x493 row4d3 1 col9d3 1
 x493 box6d3 1 given49 1
 x494 R0000000 4 cell49 1
 x494 row4d4 1 col9d4 1
 x494 box6d4 1
 x495 R0000000 5 cell49 1
 x495 row4d5 1 col9d5 1
 x495 box6d5 1
 x496 R0000000 6 cell49 1
 x496 row4d6 1 col9d6 1
 x496 box6d6 1
 x497 R0000000 7 cell49 1
 x497 row4d7 1 col9d7 1
 x497 box6d7 1
 x498 R0000000 8 cell49 1
 x498 row4d8 1 col9d8 1
 x498 box6d8 1
 x499 R0000000 9 cell49 1
 x499 row4d9 1 col9d9 1
 x499 box6d9 1
 x511 R0000000 1 cell51 1
 x511 row5d1 1 col1d1 1
 x511 box4d1 1
 x512 R0000000 2 cell51 1
 x512 row5d2 1 col1d2 1
 x512 box4d2 1
 x513 R0000000 3 cell51 1
 x513 row5d3 1 col1d3 1
 x513 box4d3 1
 x514 R0000000 4 cell51 1
 x514 row5d4 1 col1d4 1
 x514 box4d4 1 given51 1
 x515 R0000000 5 cell51 1
 x515 row5d5 1 col1d5 1
 x515 box4d5 1
 x516 R0000000 6 cell51 1
 x516 row5d6 1 col1d6 1
 x516 box4d6 1
 x517 R0000000 7 cell51 1
 x517 row5d7 1 col1d7 1
 x517 box4d7 1
 x518 R0000000 8 cell51 1
 x518 row5d8 1 col1d8 1
 x518 box4d8 1
 x519 R0000000 9 cell51 1
 x519 row5d9 1 col1d9 1
 x519 box4d9 1
 x521 R0000000 1 cell52 1
 x521 row5d1 1 col2d1 1
 x521 box4d1 1
 x522 R0000000 2 cell52 1
 x522 row5d2 1 col2d2 1
 x522 box4d2 1
 x523 R0000000 3 cell52 1
 x523 row5d3 1 col2d3 1
 x523 box4d3 1
 x524 R0000000 4 cell52 1
 x524 row5d4 1 col2d4 1
 x524 box4d4 1
 x525 R0000000 5 cell52 1
 x525 row5d5 1 col2d5 1
 x525 box4d5 1
 x526 R0000000 6 cell52 1
 x526 row5d6 1 col2d6 1
 x526 box4d6 1
 x527 R0000000 7 cell52 1
 x527 row5d7 1 col2d7 1
 x527 box4d7 1
 x528 R0000000 8 cell52 1
 x528 row5d8 1 col2d8 1
 x528 box4d8 1
 x529 R0000000 9 cell52 1
 x529 row5d9 1 col2d9 1
 x529 box4d9 1
 x531 R0000000 1 cell53 1
 x531 row5d1 1 col3d1 1
 x531 box4d1 1
 x532 R0000000 2 cell53 1
 x532 row5d2 1 col3d2 1
 x532 box4d2 1
 x533 R0000000 3 cell53 1
 x533 row5d3 1 col3d3 1
 x533 box4d3 1
 x534 R0000000 4 cell53 1
 x534 row5d4 1 col3d4 1
 x534 box4d4 1
 x535 R0000000 5 cell53 1
 x535 row5d5 1 col3d5 1
 x535 box4d5 1
 x536 R0000000 6 cell53 1
 x536 row5d6 1 col3d6 1
 x536 box4d6 1
 x537 R0000000 7 cell53 1
 x537 row5d7 1 col3d7 1
 x537 box4d7 1
 x538 R0000000 8 cell53 1
 x538 row5d8 1 col3d8 1
 x538 box4d8 1
 x539 R0000000 9 cell53 1
 x539 row5d9 1 col3d9 1
 x539 box4d9 1
 x541 R0000000 1 cell54 1
 x541 row5d1 1 col4d1 1
 x541 box5d1 1
 x542 R0000000 2 cell54 1
 x542 row5d2 1 col4d2 1
 x542 box5d2 1
 x543 R0000000 3 cell54 1
 x543 row5d3 1 col4d3 1
 x543 box5d3 1
 x544 R0000000 4 cell54 1
 x544 row5d4 1 col4d4 1
 x544 box5d4 1
 x545 R0000000 5 cell54 1
 x545 row5d5 1 col4d5 1
 x545 box5d5 1
 x546 R0000000 6 cell54 1
 x546 row5d6 1 col4d6 1
 x546 box5d6 1
 x547 R0000000 7 cell54 1
 x547 row5d7 1 col4d7 1
 x547 box5d7 1
 x548 R0000000 8 cell54 1
 x548 row5d8 1 col4d8 1
 x548 box5d8 1 given54 1
 x549 R0000000 9 cell54 1
 x549 row5d9 1 col4d9 1
 x549 box5d9 1
 x551 R0000000 1 cell55 1
 x551 row5d1 1 col5d1 1
 x551 box5d1 1
 x552 R0000000 2 cell55 1
 x552 row5d2 1 col5d2 1
 x552 box5d2 1
 x553 R0000000 3 cell55 1
 x553 row5d3 1 col5d3 1
 x553 box5d3 1
 x554 R0000000 4 cell55 1
 x554 row5d4 1 col5d4 1
 x554 box5d4 1
 x555 R0000000 5 cell55 1
 x555 row5d5 1 col5d5 1
 x555 box5d5 1
 x556 R0000000 6 cell55 1
 x556 row5d6 1 col5d6 1
 x556 box5d6 1
 x557 R0000000 7 cell55 1
 x557 row5d7 1 col5d7 1
 x557 box5d7 1
 x558 R0000000 8 cell55 1
 x558 row5d8 1 col5d8 1
 x558 box5d8 1
 x559 R0000000 9 cell55 1
 x559 row5d9 1 col5d9 1
 x559 box5d9 1
 x561 R0000000 1 cell56 1
 x561 row5d1 1 col6d1 1
 x561 box5d1 1
 x562 R0000000 2 cell56 1
 x562 row5d2 1 col6d2 1
 x562 box5d2 1
 x563 R0000000 3 cell56 1
 x563 row5d3 1 col6d3 1
 x563 box5d3 1 given56 1
 x564 R0000000 4 cell56 1
 x564 row5d4 1 col6d4 1
 x564 box5d4 1
 x565 R0000000 5 cell56 1
 x565 row5d5 1 col6d5 1
 x565 box5d5 1
 x566 R0000000 6 cell56 1
 x566 row5d6 1 col6d6 1
 x566 box5d6 1
 x567 R0000000 7 cell56 1
 x567 row5d7 1 col6d7 1
 x567 box5d7 1
 x568 R0000000 8 cell56 1
 x568 row5d8 1 col6d8 1
 x568 box5d8 1
 x569 R0000000 9 cell56 1
 x569 row5d9 1 col6d9 1
 x569 box5d9 1
 x571 R0000000 1 cell57 1
 x571 row5d1 1 col7d1 1
 x571 box6d1 1
 x572 R0000000 2 cell57 1
 x572 row5d2 1 col7d2 1
 x572 box6d2 1
 x573 R0000000 3 cell57 1
 x573 row5d3 1 col7d3 1
 x573 box6d3 1
 x574 R0000000 4 cell57 1
 x574 row5d4 1 col7d4 1
 x574 box6d4 1
 x575 R0000000 5 cell57 1
 x575 row5d5 1 col7d5 1
 x575 box6d5 1
 x576 R0000000 6 cell57 1
 x576 row5d6 1 col7d6 1
 x576 box6d6 1
 x577 R0000000 7 cell57 1
 x577 row5d7 1 col7d7 1
 x577 box6d7 1
 x578 R0000000 8 cell57 1
 x578 row5d8 1 col7d8 1
 x578 box6d8 1
 x579 R0000000 9 cell57 1
 x579 row5d9 1 col7d9 1
 x579 box6d9 1
 x581 R0000000 1 cell58 1
 x581 row5d1 1 col8d1 1
 x581 box6d1 1
 x582 R0000000 2 cell58 1
 x582 row5d2 1 col8d2 1
 x582 box6d2 1
 x583 R0000000 3 cell58 1
 x583 row5d3 1 col8d3 1
 x583 box6d3 1
 x584 R0000000 4 cell58 1
 x584 row5d4 1 col8d4 1
 x584 box6d4 1
 x585 R0000000 5 cell58 1
 x585 row5d5 1 col8d5 1
 x585 box6d5 1
 x586 R0000000 6 cell58 1
 x586 row5d6 1 col8d6 1
 x586 box6d6 1
 x587 R0000000 7 cell58 1
 x587 row5d7 1 col8d7 1
 x587 box6d7 1
 x588 R0000000 8 cell58 1
 x588 row5d8 1 col8d8 1
 x588 box6d8 1
 x589 R0000000 9 cell58 1
 x589 row5d9 1 col8d9 1
 x589 box6d9 1
 x591 R0000000 1 cell59 1
 x591 row5d1 1 col9d1 1
 x591 box6d1 1 given59 1
 x592 R0000000 2 cell59 1
 x592 row5d2 1 col9d2 1
 x592 box6d2 1
 x593 R0000000 3 cell59 1
 x593 row5d3 1 col9d3 1
 x593 box6d3 1
 x594 R0000000 4 cell59 1
 x594 row5d4 1 col9d4 1
 x594 box6d4 1
 x595 R0000000 5 cell59 1
 x595 row5d5 1 col9d5 1
 x595 box6d5 1
 x596 R0000000 6 cell59 1
 x596 row5d6 1 col9d6 1
 x596 box6d6 1
 x597 R0000000 7 cell59 1
 x597 row5d7 1 col9d7 1
 x597 box6d7 1
 x598 R0000000 8 cell59 1
 x598 row5d8 1 col9d8 1
 x598 box6d8 1
 x599 R0000000 9 cell59 1
 x599 row5d9 1 col9d9 1
 x599 box6d9 1
 x611 R0000000 1 cell61 1
 x611 row6d1 1 col1d1 1
 x611 box4d1 1
 x612 R0000000 2 cell61 1
 x612 row6d2 1 col1d2 1
 x612 box4d2 1
 x613 R0000000 3 cell61 1
 x613 row6d3 1 col1d3 1
 x613 box4d3 1
 x614 R0000000 4 cell61 1
 x614 row6d4 1 col1d4 1
 x614 box4d4 1
 x615 R0000000 5 cell61 1
 x615 row6d5 1 col1d5 1
 x615 box4d5 1
 x616 R0000000 6 cell61 1
 x616 row6d6 1 col1d6 1
 x616 box4d6 1
 x617 R0000000 7 cell61 1
 x617 row6d7 1 col1d7 1
 x617 box4d7 1 given61 1
 x618 R0000000 8 cell61 1
 x618 row6d8 1 col1d8 1
 x618 box4d8 1
 x619 R0000000 9 cell61 1
 x619 row6d9 1 col1d9 1
 x619 box4d9 1
 x621 R0000000 1 cell62 1
 x621 row6d1 1 col2d1 1
 x621 box4d1 1
 x622 R0000000 2 cell62 1
 x622 row6d2 1 col2d2 1
 x622 box4d2 1
 x623 R0000000 3 cell62 1
 x623 row6d3 1 col2d3 1
 x623 box4d3 1
 x624 R0000000 4 cell62 1
 x624 row6d4 1 col2d4 1
 x624 box4d4 1
 x625 R0000000 5 cell62 1
 x625 row6d5 1 col2d5 1
 x625 box4d5 1
 x626 R0000000 6 cell62 1
 x626 row6d6 1 col2d6 1
 x626 box4d6 1
 x627 R0000000 7 cell62 1
 x627 row6d7 1 col2d7 1
 x627 box4d7 1
 x628 R0000000 8 cell62 1
 x628 row6d8 1 col2d8 1
 x628 box4d8 1
 x629 R0000000 9 cell62 1
 x629 row6d9 1 col2d9 1
 x629 box4d9 1
 x631 R0000000 1 cell63 1
 x631 row6d1 1 col3d1 1
 x631 box4d1 1
 x632 R0000000 2 cell63 1
 x632 row6d2 1 col3d2 1
 x632 box4d2 1
 x633 R0000000 3 cell63 1
 x633 row6d3 1 col3d3 1
 x633 box4d3 1
 x634 R0000000 4 cell63 1
 x634 row6d4 1 col3d4 1
 x634 box4d4 1
 x635 R0000000 5 cell63 1
 x635 row6d5 1 col3d5 1
 x635 box4d5 1
 x636 R0000000 6 cell63 1
 x636 row6d6 1 col3d6 1
 x636 box4d6 1
 x637 R0000000 7 cell63 1
 x637 row6d7 1 col3d7 1
 x637 box4d7 1
 x638 R0000000 8 cell63 1
 x638 row6d8 1 col3d8 1
 x638 box4d8 1
 x639 R0000000 9 cell63 1
 x639 row6d9 1 col3d9 1
 x639 box4d9 1
 x641 R0000000 1 cell64 1
 x641 row6d1 1 col4d1 1
 x641 box5d1 1
 x642 R0000000 2 cell64 1
 x642 row6d2 1 col4d2 1
 x642 box5d2 1
 x643 R0000000 3 cell64 1
 x643 row6d3 1 col4d3 1
 x643 box5d3 1
 x644 R0000000 4 cell64 1
 x644 row6d4 1 col4d4 1
 x644 box5d4 1
 x645 R0000000 5 cell64 1
 x645 row6d5 1 col4d5 1
 x645 box5d5 1
 x646 R0000000 6 cell64 1
 x646 row6d6 1 col4d6 1
 x646 box5d6 1
 x647 R0000000 7 cell64 1
 x647 row6d7 1 col4d7 1
 x647 box5d7 1
 x648 R0000000 8 cell64 1
 x648 row6d8 1 col4d8 1
 x648 box5d8 1
 x649 R0000000 9 cell64 1
 x649 row6d9 1 col4d9 1
 x649 box5d9 1
 x651 R0000000 1 cell65 1
 x651 row6d1 1 col5d1 1
 x651 box5d1 1
 x652 R0000000 2 cell65 1
 x652 row6d2 1 col5d2 1
 x652 box5d2 1 given65 1
 x653 R0000000 3 cell65 1
 x653 row6d3 1 col5d3 1
 x653 box5d3 1
 x654 R0000000 4 cell65 1
 x654 row6d4 1 col5d4 1
 x654 box5d4 1
 x655 R0000000 5 cell65 1
 x655 row6d5 1 col5d5 1
 x655 box5d5 1
 x656 R0000000 6 cell65 1
 x656 row6d6 1 col5d6 1
 x656 box5d6 1
 x657 R0000000 7 cell65 1
 x657 row6d7 1 col5d7 1
 x657 box5d7 1
 x658 R0000000 8 cell65 1
 x658 row6d8 1 col5d8 1
 x658 box5d8 1
 x659 R0000000 9 cell65 1
 x659 row6d9 1 col5d9 1
 x659 box5d9 1
 x661 R0000000 1 cell66 1
 x661 row6d1 1 col6d1 1
 x661 box5d1 1
 x662 R0000000 2 cell66 1
 x662 row6d2 1 col6d2 1
 x662 box5d2 1
 x663 R0000000 3 cell66 1
 x663 row6d3 1 col6d3 1
 x663 box5d3 1
 x664 R0000000 4 cell66 1
 x664 row6d4 1 col6d4 1
 x664 box5d4 1
 x665 R0000000 5 cell66 1
 x665 row6d5 1 col6d5 1
 x665 box5d5 1
 x666 R0000000 6 cell66 1
 x666 row6d6 1 col6d6 1
 x666 box5d6 1
 x667 R0000000 7 cell66 1
 x667 row6d7 1 col6d7 1
 x667 box5d7 1
 x668 R0000000 8 cell66 1
 x668 row6d8 1 col6d8 1
 x668 box5d8 1
 x669 R0000000 9 cell66 1
 x669 row6d9 1 col6d9 1
 x669 box5d9 1
 x671 R0000000 1 cell67 1
 x671 row6d1 1 col7d1 1
 x671 box6d1 1
 x672 R0000000 2 cell67 1
 x672 row6d2 1 col7d2 1
 x672 box6d2 1
 x673 R0000000 3 cell67 1
 x673 row6d3 1 col7d3 1
 x673 box6d3 1
 x674 R0000000 4 cell67 1
 x674 row6d4 1 col7d4 1
 x674 box6d4 1
 x675 R0000000 5 cell67 1
 x675 row6d5 1 col7d5 1
 x675 box6d5 1
 x676 R0000000 6 cell67 1
 x676 row6d6 1 col7d6 1
 x676 box6d6 1
 x677 R0000000 7 cell67 1
 x677 row6d7 1 col7d7 1
 x677 box6d7 1
 x678 R0000000 8 cell67 1
 x678 row6d8 1 col7d8 1
 x678 box6d8 1
 x679 R0000000 9 cell67 1
 x679 row6d9 1 col7d9 1
 x679 box6d9 1
 x681 R0000000 1 cell68 1
 x681 row6d1 1 col8d1 1
 x681 box6d1 1
 x682 R0000000 2 cell68 1
 x682 row6d2 1 col8d2 1
 x682 box6d2 1
 x683 R0000000 3 cell68 1
 x683 row6d3 1 col8d3 1
 x683 box6d3 1
 x684 R0000000 4 cell68 1
 x684 row6d4 1 col8d4 1
 x684 box6d4 1
 x685 R0000000 5 cell68 1
 x685 row6d5 1 col8d5 1
 x685 box6d5 1
 x686 R0000000 6 cell68 1
 x686 row6d6 1 col8d6 1
 x686 box6d6 1
 x687 R0000000 7 cell68 1
 x687 row6d7 1 col8d7 1
 x687 box6d7 1
 x688 R0000000 8 cell68 1
 x688 row6d8 1 col8d8 1
 x688 box6d8 1
 x689 R0000000 9 cell68 1
 x689 row6d9 1 col8d9 1
 x689 box6d9 1
 x691 R0000000 1 cell69 1
 x691 row6d1 1 col9d1 1
 x691 box6d1 1
 x692 R0000000 2 cell69 1
 x692 row6d2 1 col9d2 1
 x692 box6d2 1
 x693 R0000000 3 cell69 1
 x693 row6d3 1 col9d3 1
 x693 box6d3 1
 x694 R0000000 4 cell69 1
 x694 row6d4 1 col9d4 1
 x694 box6d4 1
 x695 R0000000 5 cell69 1
 x695 row6d5 1 col9d5 1
 x695 box6d5 1
 x696 R0000000 6 cell69 1
 x696 row6d6 1 col9d6 1
 x696 box6d6 1 given69 1
 x697 R0000000 7 cell69 1
 x697 row6d7 1 col9d7 1
 x697 box6d7 1
 x698 R0000000 8 cell69 1
 x698 row6d8 1 col9d8 1
 x698 box6d8 1
 x699 R0000000 9 cell69 1
 x699 row6d9 1 col9d9 1
 x699 box6d9 1
 x711 R0000000 1 cell71 1
 x711 row7d1 1 col1d1 1
 x711 box7d1 1
 x712 R0000000 2 cell71 1
 x712 row7d2 1 col1d2 1
 x712 box7d2 1
 x713 R0000000 3 cell71 1
 x713 row7d3 1 col1d3 1
 x713 box7d3 1
 x714 R0000000 4 cell71 1
 x714 row7d4 1 col1d4 1
 x714 box7d4 1
 x715 R0000000 5 cell71 1
 x715 row7d5 1 col1d5 1
 x715 box7d5 1
 x716 R0000000 6 cell71 1
 x716 row7d6 1 col1d6 1
 x716 box7d6 1
 x717 R0000000 7 cell71 1
 x717 row7d7 1 col1d7 1
 x717 box7d7 1
 x718 R0000000 8 cell71 1
 x718 row7d8 1 col1d8 1
 x718 box7d8 1
 x719 R0000000 9 cell71 1
 x719 row7d9 1 col1d9 1
 x719 box7d9 1
 x721 R0000000 1 cell72 1
 x721 row7d1 1 col2d1 1
 x721 box7d1 1
 x722 R0000000 2 cell72 1
 x722 row7d2 1 col2d2 1
 x722 box7d2 1
 x723 R0000000 3 cell72 1
 x723 row7d3 1 col2d3 1
 x723 box7d3 1
 x724 R0000000 4 cell72 1
 x724 row7d4 1 col2d4 1
 x724 box7d4 1
 x725 R0000000 5 cell72 1
 x725 row7d5 1 col2d5 1
 x725 box7d5 1
 x726 R0000000 6 cell72 1
 x726 row7d6 1 col2d6 1
 x726 box7d6 1 given72 1
 x727 R0000000 7 cell72 1
 x727 row7d7 1 col2d7 1
 x727 box7d7 1
 x728 R0000000 8 cell72 1
 x728 row7d8 1 col2d8 1
 x728 box7d8 1
 x729 R0000000 9 cell72 1
 x729 row7d9 1 col2d9 1
 x729 box7d9 1
 x731 R0000000 1 cell73 1
 x731 row7d1 1 col3d1 1
 x731 box7d1 1
 x732 R0000000 2 cell73 1
 x732 row7d2 1 col3d2 1
 x732 box7d2 1
 x733 R0000000 3 cell73 1
 x733 row7d3 1 col3d3 1
 x733 box7d3 1
 x734 R0000000 4 cell73 1
 x734 row7d4 1 col3d4 1
 x734 box7d4 1
 x735 R0000000 5 cell73 1
 x735 row7d5 1 col3d5 1
 x735 box7d5 1
 x736 R0000000 6 cell73 1
 x736 row7d6 1 col3d6 1
 x736 box7d6 1
 x737 R0000000 7 cell73 1
 x737 row7d7 1 col3d7 1
 x737 box7d7 1
 x738 R0000000 8 cell73 1
 x738 row7d8 1 col3d8 1
 x738 box7d8 1
 x739 R0000000 9 cell73 1
 x739 row7d9 1 col3d9 1
 x739 box7d9 1
 x741 R0000000 1 cell74 1
 x741 row7d1 1 col4d1 1
 x741 box8d1 1
 x742 R0000000 2 cell74 1
 x742 row7d2 1 col4d2 1
 x742 box8d2 1
 x743 R0000000 3 cell74 1
 x743 row7d3 1 col4d3 1
 x743 box8d3 1
 x744 R0000000 4 cell74 1
 x744 row7d4 1 col4d4 1
 x744 box8d4 1
 x745 R0000000 5 cell74 1
 x745 row7d5 1 col4d5 1
 x745 box8d5 1
 x746 R0000000 6 cell74 1
 x746 row7d6 1 col4d6 1
 x746 box8d6 1
 x747 R0000000 7 cell74 1
 x747 row7d7 1 col4d7 1
 x747 box8d7 1
 x748 R0000000 8 cell74 1
 x748 row7d8 1 col4d8 1
 x748 box8d8 1
 x749 R0000000 9 cell74 1
 x749 row7d9 1 col4d9 1
 x749 box8d9 1
 x751 R0000000 1 cell75 1
 x751 row7d1 1 col5d1 1
 x751 box8d1 1
 x752 R0000000 2 cell75 1
 x752 row7d2 1 col5d2 1
 x752 box8d2 1
 x753 R0000000 3 cell75 1
 x753 row7d3 1 col5d3 1
 x753 box8d3 1
 x754 R0000000 4 cell75 1
 x754 row7d4 1 col5d4 1
 x754 box8d4 1
 x755 R0000000 5 cell75 1
 x755 row7d5 1 col5d5 1
 x755 box8d5 1
 x756 R0000000 6 cell75 1
 x756 row7d6 1 col5d6 1
 x756 box8d6 1
 x757 R0000000 7 cell75 1
 x757 row7d7 1 col5d7 1
 x757 box8d7 1
 x758 R0000000 8 cell75 1
 x758 row7d8 1 col5d8 1
 x758 box8d8 1
 x759 R0000000 9 cell75 1
 x759 row7d9 1 col5d9 1
 x759 box8d9 1
 x761 R0000000 1 cell76 1
 x761 row7d1 1 col6d1 1
 x761 box8d1 1
 x762 R0000000 2 cell76 1
 x762 row7d2 1 col6d2 1
 x762 box8d2 1
 x763 R0000000 3 cell76 1
 x763 row7d3 1 col6d3 1
 x763 box8d3 1
 x764 R0000000 4 cell76 1
 x764 row7d4 1 col6d4 1
 x764 box8d4 1
 x765 R0000000 5 cell76 1
 x765 row7d5 1 col6d5 1
 x765 box8d5 1
 x766 R0000000 6 cell76 1
 x766 row7d6 1 col6d6 1
 x766 box8d6 1
 x767 R0000000 7 cell76 1
 x767 row7d7 1 col6d7 1
 x767 box8d7 1
 x768 R0000000 8 cell76 1
 x768 row7d8 1 col6d8 1
 x768 box8d8 1
 x769 R0000000 9 cell76 1
 x769 row7d9 1 col6d9 1
 x769 box8d9 1
 x771 R0000000 1 cell77 1
 x771 row7d1 1 col7d1 1
 x771 box9d1 1
 x772 R0000000 2 cell77 1
 x772 row7d2 1 col7d2 1
 x772 box9d2 1 given77 1
 x773 R0000000 3 cell77 1
 x773 row7d3 1 col7d3 1
 x773 box9d3 1
 x774 R0000000 4 cell77 1
 x774 row7d4 1 col7d4 1
 x774 box9d4 1
 x775 R0000000 5 cell77 1
 x775 row7d5 1 col7d5 1
 x775 box9d5 1
 x776 R0000000 6 cell77 1
 x776 row7d6 1 col7d6 1
 x776 box9d6 1
 x777 R0000000 7 cell77 1
 x777 row7d7 1 col7d7 1
 x777 box9d7 1
 x778 R0000000 8 cell77 1
 x778 row7d8 1 col7d8 1
 x778 box9d8 1
 x779 R0000000 9 cell77 1
 x779 row7d9 1 col7d9 1
 x779 box9d9 1
 x781 R0000000 1 cell78 1
 x781 row7d1 1 col8d1 1
 x781 box9d1 1
 x782 R0000000 2 cell78 1
 x782 row7d2 1 col8d2 1
 x782 box9d2 1
 x783 R0000000 3 cell78 1
 x783 row7d3 1 col8d3 1
 x783 box9d3 1
 x784 R0000000 4 cell78 1
 x784 row7d4 1 col8d4 1
 x784 box9d4 1
 x785 R0000000 5 cell78 1
 x785 row7d5 1 col8d5 1
 x785 box9d5 1
 x786 R0000000 6 cell78 1
 x786 row7d6 1 col8d6 1
 x786 box9d6 1
 x787 R0000000 7 cell78 1
 x787 row7d7 1 col8d7 1
 x787 box9d7 1
 x788 R0000000 8 cell78 1
 x788 row7d8 1 col8d8 1
 x788 box9d8 1 given78 1
 x789 R0000000 9 cell78 1
 x789 row7d9 1 col8d9 1
 x789 box9d9 1
 x791 R0000000 1 cell79 1
 x791 row7d1 1 col9d1 1
 x791 box9d1 1
 x792 R0000000 2 cell79 1
 x792 row7d2 1 col9d2 1
 x792 box9d2 1
 x793 R0000000 3 cell79 1
 x793 row7d3 1 col9d3 1
 x793 box9d3 1
 x794 R0000000 4 cell79 1
 x794 row7d4 1 col9d4 1
 x794 box9d4 1
 x795 R0000000 5 cell79 1
 x795 row7d5 1 col9d5 1
 x795 box9d5 1
 x796 R0000000 6 cell79 1
 x796 row7d6 1 col9d6 1
 x796 box9d6 1
 x797 R0000000 7 cell79 1
 x797 row7d7 1 col9d7 1
 x797 box9d7 1
 x798 R0000000 8 cell79 1
 x798 row7d8 1 col9d8 1
 x798 box9d8 1
 x799 R0000000 9 cell79 1
 x799 row7d9 1 col9d9 1
 x799 box9d9 1
 x811 R0000000 1 cell81 1
 x811 row8d1 1 col1d1 1
 x811 box7d1 1
 x812 R0000000 2 cell81 1
 x812 row8d2 1 col1d2 1
 x812 box7d2 1
 x813 R0000000 3 cell81 1
 x813 row8d3 1 col1d3 1
 x813 box7d3 1
 x814 R0000000 4 cell81 1
 x814 row8d4 1 col1d4 1
 x814 box7d4 1
 x815 R0000000 5 cell81 1
 x815 row8d5 1 col1d5 1
 x815 box7d5 1
 x816 R0000000 6 cell81 1
 x816 row8d6 1 col1d6 1
 x816 box7d6 1
 x817 R0000000 7 cell81 1
 x817 row8d7 1 col1d7 1
 x817 box7d7 1
 x818 R0000000 8 cell81 1
 x818 row8d8 1 col1d8 1
 x818 box7d8 1
 x819 R0000000 9 cell81 1
 x819 row8d9 1 col1d9 1
 x819 box7d9 1
 x821 R0000000 1 cell82 1
 x821 row8d1 1 col2d1 1
 x821 box7d1 1
 x822 R0000000 2 cell82 1
 x822 row8d2 1 col2d2 1
 x822 box7d2 1
 x823 R0000000 3 cell82 1
 x823 row8d3 1 col2d3 1
 x823 box7d3 1
 x824 R0000000 4 cell82 1
 x824 row8d4 1 col2d4 1
 x824 box7d4 1
 x825 R0000000 5 cell82 1
 x825 row8d5 1 col2d5 1
 x825 box7d5 1
 x826 R0000000 6 cell82 1
 x826 row8d6 1 col2d6 1
 x826 box7d6 1
 x827 R0000000 7 cell82 1
 x827 row8d7 1 col2d7 1
 x827 box7d7 1
 x828 R0000000 8 cell82 1
 x828 row8d8 1 col2d8 1
 x828 box7d8 1
 x829 R0000000 9 cell82 1
 x829 row8d9 1 col2d9 1
 x829 box7d9 1
 x831 R0000000 1 cell83 1
 x831 row8d1 1 col3d1 1
 x831 box7d1 1
 x832 R0000000 2 cell83 1
 x832 row8d2 1 col3d2 1
 x832 box7d2 1
 x833 R0000000 3 cell83 1
 x833 row8d3 1 col3d3 1
 x833 box7d3 1
 x834 R0000000 4 cell83 1
 x834 row8d4 1 col3d4 1
 x834 box7d4 1
 x835 R0000000 5 cell83 1
 x835 row8d5 1 col3d5 1
 x835 box7d5 1
 x836 R0000000 6 cell83 1
 x836 row8d6 1 col3d6 1
 x836 box7d6 1
 x837 R0000000 7 cell83 1
 x837 row8d7 1 col3d7 1
 x837 box7d7 1
 x838 R0000000 8 cell83 1
 x838 row8d8 1 col3d8 1
 x838 box7d8 1
 x839 R0000000 9 cell83 1
 x839 row8d9 1 col3d9 1
 x839 box7d9 1
 x841 R0000000 1 cell84 1
 x841 row8d1 1 col4d1 1
 x841 box8d1 1
 x842 R0000000 2 cell84 1
 x842 row8d2 1 col4d2 1
 x842 box8d2 1
 x843 R0000000 3 cell84 1
 x843 row8d3 1 col4d3 1
 x843 box8d3 1
 x844 R0000000 4 cell84 1
 x844 row8d4 1 col4d4 1
 x844 box8d4 1 given84 1
 x845 R0000000 5 cell84 1
 x845 row8d5 1 col4d5 1
 x845 box8d5 1
 x846 R0000000 6 cell84 1
 x846 row8d6 1 col4d6 1
 x846 box8d6 1
 x847 R0000000 7 cell84 1
 x847 row8d7 1 col4d7 1
 x847 box8d7 1
 x848 R0000000 8 cell84 1
 x848 row8d8 1 col4d8 1
 x848 box8d8 1
 x849 R0000000 9 cell84 1
 x849 row8d9 1 col4d9 1
 x849 box8d9 1
 x851 R0000000 1 cell85 1
 x851 row8d1 1 col5d1 1
 x851 box8d1 1 given85 1
 x852 R0000000 2 cell85 1
 x852 row8d2 1 col5d2 1
 x852 box8d2 1
 x853 R0000000 3 cell85 1
 x853 row8d3 1 col5d3 1
 x853 box8d3 1
 x854 R0000000 4 cell85 1
 x854 row8d4 1 col5d4 1
 x854 box8d4 1
 x855 R0000000 5 cell85 1
 x855 row8d5 1 col5d5 1
 x855 box8d5 1
 x856 R0000000 6 cell85 1
 x856 row8d6 1 col5d6 1
 x856 box8d6 1
 x857 R0000000 7 cell85 1
 x857 row8d7 1 col5d7 1
 x857 box8d7 1
 x858 R0000000 8 cell85 1
 x858 row8d8 1 col5d8 1
 x858 box8d8 1
 x859 R0000000 9 cell85 1
 x859 row8d9 1 col5d9 1
 x859 box8d9 1
 x861 R0000000 1 cell86 1
 x861 row8d1 1 col6d1 1
 x861 box8d1 1
 x862 R0000000 2 cell86 1
 x862 row8d2 1 col6d2 1
 x862 box8d2 1
 x863 R0000000 3 cell86 1
 x863 row8d3 1 col6d3 1
 x863 box8d3 1
 x864 R0000000 4 cell86 1
 x864 row8d4 1 col6d4 1
 x864 box8d4 1
 x865 R0000000 5 cell86 1
 x865 row8d5 1 col6d5 1
 x865 box8d5 1
 x866 R0000000 6 cell86 1
 x866 row8d6 1 col6d6 1
 x866 box8d6 1
 x867 R0000000 7 cell86 1
 x867 row8d7 1 col6d7 1
 x867 box8d7 1
 x868 R0000000 8 cell86 1
 x868 row8d8 1 col6d8 1
 x868 box8d8 1
 x869 R0000000 9 cell86 1
 x869 row8d9 1 col6d9 1
 x869 box8d9 1 given86 1
 x871 R0000000 1 cell87 1
 x871 row8d1 1 col7d1 1
 x871 box9d1 1
 x872 R0000000 2 cell87 1
 x872 row8d2 1 col7d2 1
 x872 box9d2 1
 x873 R0000000 3 cell87 1
 x873 row8d3 1 col7d3 1
 x873 box9d3 1
 x874 R0000000 4 cell87 1
 x874 row8d4 1 col7d4 1
 x874 box9d4 1
 x875 R0000000 5 cell87 1
 x875 row8d5 1 col7d5 1
 x875 box9d5 1
 x876 R0000000 6 cell87 1
 x876 row8d6 1 col7d6 1
 x876 box9d6 1
 x877 R0000000 7 cell87 1
 x877 row8d7 1 col7d7 1
 x877 box9d7 1
 x878 R0000000 8 cell87 1
 x878 row8d8 1 col7d8 1
 x878 box9d8 1
 x879 R0000000 9 cell87 1
 x879 row8d9 1 col7d9 1
 x879 box9d9 1
 x881 R0000000 1 cell88 1
 x881 row8d1 1 col8d1 1
 x881 box9d1 1
 x882 R0000000 2 cell88 1
 x882 row8d2 1 col8d2 1
 x882 box9d2 1
 x883 R0000000 3 cell88 1
 x883 row8d3 1 col8d3 1
 x883 box9d3 1
 x884 R0000000 4 cell88 1
 x884 row8d4 1 col8d4 1
 x884 box9d4 1
 x885 R0000000 5 cell88 1
 x885 row8d5 1 col8d5 1
 x885 box9d5 1
 x886 R0000000 6 cell88 1
 x886 row8d6 1 col8d6 1
 x886 box9d6 1
 x887 R0000000 7 cell88 1
 x887 row8d7 1 col8d7 1
 x887 box9d7 1
 x888 R0000000 8 cell88 1
 x888 row8d8 1 col8d8 1
 x888 box9d8 1
 x889 R0000000 9 cell88 1
 x889 row8d9 1 col8d9 1
 x889 box9d9 1
 x891 R0000000 1 cell89 1
 x891 row8d1 1 col9d1 1
 x891 box9d1 1
 x892 R0000000 2 cell89 1
 x892 row8d2 1 col9d2 1
 x892 box9d2 1
 x893 R0000000 3 cell89 1
 x893 row8d3 1 col9d3 1
 x893 box9d3 1
 x894 R0000000 4 cell89 1
 x894 row8d4 1 col9d4 1
 x894 box9d4 1
 x895 R0000000 5 cell89 1
 x895 row8d5 1 col9d5 1
 x895 box9d5 1 given89 1
 x896 R0000000 6 cell89 1
 x896 row8d6 1 col9d6 1
 x896 box9d6 1
 x897 R0000000 7 cell89 1
 x897 row8d7 1 col9d7 1
 x897 box9d7 1
 x898 R0000000 8 cell89 1
 x898 row8d8 1 col9d8 1
 x898 box9d8 1
 x899 R0000000 9 cell89 1
 x899 row8d9 1 col9d9 1
 x899 box9d9 1
 x911 R0000000 1 cell91 1
 x911 row9d1 1 col1d1 1
 x911 box7d1 1
 x912 R0000000 2 cell91 1
 x912 row9d2 1 col1d2 1
 x912 box7d2 1
 x913 R0000000 3 cell91 1
 x913 row9d3 1 col1d3 1
 x913 box7d3 1
 x914 R0000000 4 cell91 1
 x914 row9d4 1 col1d4 1
 x914 box7d4 1
 x915 R0000000 5 cell91 1
 x915 row9d5 1 col1d5 1
 x915 box7d5 1
 x916 R0000000 6 cell91 1
 x916 row9d6 1 col1d6 1
 x916 box7d6 1
 x917 R0000000 7 cell91 1
 x917 row9d7 1 col1d7 1
 x917 box7d7 1
 x918 R0000000 8 cell91 1
 x918 row9d8 1 col1d8 1
 x918 box7d8 1
 x919 R0000000 9 cell91 1
 x919 row9d9 1 col1d9 1
 x919 box7d9 1
 x921 R0000000 1 cell92 1
 x921 row9d1 1 col2d1 1
 x921 box7d1 1
 x922 R0000000 2 cell92 1
 x922 row9d2 1 col2d2 1
 x922 box7d2 1
 x923 R0000000 3 cell92 1
 x923 row9d3 1 col2d3 1
 x923 box7d3 1
 x924 R0000000 4 cell92 1
 x924 row9d4 1 col2d4 1
 x924 box7d4 1
 x925 R0000000 5 cell92 1
 x925 row9d5 1 col2d5 1
 x925 box7d5 1
 x926 R0000000 6 cell92 1
 x926 row9d6 1 col2d6 1
 x926 box7d6 1
 x927 R0000000 7 cell92 1
 x927 row9d7 1 col2d7 1
 x927 box7d7 1
 x928 R0000000 8 cell92 1
 x928 row9d8 1 col2d8 1
 x928 box7d8 1
 x929 R0000000 9 cell92 1
 x929 row9d9 1 col2d9 1
 x929 box7d9 1
 x931 R0000000 1 cell93 1
 x931 row9d1 1 col3d1 1
 x931 box7d1 1
 x932 R0000000 2 cell93 1
 x932 row9d2 1 col3d2 1
 x932 box7d2 1
 x933 R0000000 3 cell93 1
 x933 row9d3 1 col3d3 1
 x933 box7d3 1
 x934 R0000000 4 cell93 1
 x934 row9d4 1 col3d4 1
 x934 box7d4 1
 x935 R0000000 5 cell93 1
 x935 row9d5 1 col3d5 1
 x935 box7d5 1
 x936 R0000000 6 cell93 1
 x936 row9d6 1 col3d6 1
 x936 box7d6 1
 x937 R0000000 7 cell93 1
 x937 row9d7 1 col3d7 1
 x937 box7d7 1
 x938 R0000000 8 cell93 1
 x938 row9d8 1 col3d8 1
 x938 box7d8 1
 x939 R0000000 9 cell93 1
 x939 row9d9 1 col3d9 1
 x939 box7d9 1
 x941 R0000000 1 cell94 1
 x941 row9d1 1 col4d1 1
 x941 box8d1 1
 x942 R0000000 2 cell94 1
 x942 row9d2 1 col4d2 1
 x942 box8d2 1
 x943 R0000000 3 cell94 1
 x943 row9d3 1 col4d3 1
 x943 box8d3 1
 x944 R0000000 4 cell94 1
 x944 row9d4 1 col4d4 1
 x944 box8d4 1
 x945 R0000000 5 cell94 1
 x945 row9d5 1 col4d5 1
 x945 box8d5 1
 x946 R0000000 6 cell94 1
 x946 row9d6 1 col4d6 1
 x946 box8d6 1
 x947 R0000000 7 cell94 1
 x947 row9d7 1 col4d7 1
 x947 box8d7 1
 x948 R0000000 8 cell94 1
 x948 row9d8 1 col4d8 1
 x948 box8d8 1
 x949 R0000000 9 cell94 1
 x949 row9d9 1 col4d9 1
 x949 box8d9 1
 x951 R0000000 1 cell95 1
 x951 row9d1 1 col5d1 1
 x951 box8d1 1
 x952 R0000000 2 cell95 1
 x952 row9d2 1 col5d2 1
 x952 box8d2 1
 x953 R0000000 3 cell95 1
 x953 row9d3 1 col5d3 1
 x953 box8d3 1
 x954 R0000000 4 cell95 1
 x954 row9d4 1 col5d4 1
 x954 box8d4 1
 x955 R0000000 5 cell95 1
 x955 row9d5 1 col5d5 1
 x955 box8d5 1
 x956 R0000000 6 cell95 1
 x956 row9d6 1 col5d6 1
 x956 box8d6 1
 x957 R0000000 7 cell95 1
 x957 row9d7 1 col5d7 1
 x957 box8d7 1
 x958 R0000000 8 cell95 1
 x958 row9d8 1 col5d8 1
 x958 box8d8 1 given95 1
 x959 R0000000 9 cell95 1
 x959 row9d9 1 col5d9 1
 x959 box8d9 1
 x961 R0000000 1 cell96 1
 x961 row9d1 1 col6d1 1
 x961 box8d1 1
 x962 R0000000 2 cell96 1
 x962 row9d2 1 col6d2 1
 x962 box8d2 1
 x963 R0000000 3 cell96 1
 x963 row9d3 1 col6d3 1
 x963 box8d3 1
 x964 R0000000 4 cell96 1
 x964 row9d4 1 col6d4 1
 x964 box8d4 1
 x965 R0000000 5 cell96 1
 x965 row9d5 1 col6d5 1
 x965 box8d5 1
 x966 R0000000 6 cell96 1
 x966 row9d6 1 col6d6 1
 x966 box8d6 1
 x967 R0000000 7 cell96 1
 x967 row9d7 1 col6d7 1
 x967 box8d7 1
 x968 R0000000 8 cell96 1
 x968 row9d8 1 col6d8 1
 x968 box8d8 1
 x969 R0000000 9 cell96 1
 x969 row9d9 1 col6d9 1
 x969 box8d9 1
 x971 R0000000 1 cell97 1
 x971 row9d1 1 col7d1 1
 x971 box9d1 1
 x972 R0000000 2 cell97 1
 x972 row9d2 1 col7d2 1
 x972 box9d2 1
 x973 R0000000 3 cell97 1
 x973 row9d3 1 col7d3 1
 x973 box9d3 1
 x974 R0000000 4 cell97 1
 x974 row9d4 1 col7d4 1
 x974 box9d4 1
 x975 R0000000 5 cell97 1
 x975 row9d5 1 col7d5 1
 x975 box9d5 1
 x976 R0000000 6 cell97 1
 x976 row9d6 1 col7d6 1
 x976 box9d6 1
 x977 R0000000 7 cell97 1
 x977 row9d7 1 col7d7 1
 x977 box9d7 1
 x978 R0000000 8 cell97 1
 x978 row9d8 1 col7d8 1
 x978 box9d8 1
 x979 R0000000 9 cell97 1
 x979 row9d9 1 col7d9 1
 x979 box9d9 1
 x981 R0000000 1 cell98 1
 x981 row9d1 1 col8d1 1
 x981 box9d1 1
 x982 R0000000 2 cell98 1
 x982 row9d2 1 col8d2 1
 x982 box9d2 1
 x983 R0000000 3 cell98 1
 x983 row9d3 1 col8d3 1
 x983 box9d3 1
 x984 R0000000 4 cell98 1
 x984 row9d4 1 col8d4 1
 x984 box9d4 1
 x985 R0000000 5 cell98 1
 x985 row9d5 1 col8d5 1
 x985 box9d5 1
 x986 R0000000 6 cell98 1
 x986 row9d6 1 col8d6 1
 x986 box9d6 1
 x987 R0000000 7 cell98 1
 x987 row9d7 1 col8d7 1
 x987 box9d7 1 given98 1
 x988 R0000000 8 cell98 1
 x988 row9d8 1 col8d8 1
 x988 box9d8 1
 x989 R0000000 9 cell98 1
 x989 row9d9 1 col8d9 1
 x989 box9d9 1
 x991 R0000000 1 cell99 1
 x991 row9d1 1 col9d1 1
 x991 box9d1 1
 x992 R0000000 2 cell99 1
 x992 row9d2 1 col9d2 1
 x992 box9d2 1
 x993 R0000000 3 cell99 1
 x993 row9d3 1 col9d3 1
 x993 box9d3 1
 x994 R0000000 4 cell99 1
 x994 row9d4 1 col9d4 1
 x994 box9d4 1
 x995 R0000000 5 cell99 1
 x995 row9d5 1 col9d5 1
 x995 box9d5 1
 x996 R0000000 6 cell99 1
 x996 row9d6 1 col9d6 1
 x996 box9d6 1
 x997 R0000000 7 cell99 1
 x997 row9d7 1 col9d7 1
 x997 box9d7 1
 x998 R0000000 8 cell99 1
 x998 row9d8 1 col9d8 1
 x998 box9d8 1
 x999 R0000000 9 cell99 1
 x999 row9d9 1 col9d9 1
 x999 box9d9 1 given99 1
 M0000002 'MARKER' 'INTEND'
RHS
 RHS1 cell11 1 cell12 1
 RHS1 cell13 1 cell14 1
 RHS1 cell15 1 cell16 1
 RHS1 cell17 1 cell18 1
 RHS1 cell19 1 cell21 1
 RHS1 cell22 1 cell23 1
 RHS1 cell24 1 cell25 1
 RHS1 cell26 1 cell27 1
 RHS1 cell28 1 cell29 1
 RHS1 cell31 1 cell32 1
 RHS1 cell33 1 cell34 1
 RHS1 cell35 1 cell36 1
 RHS1 cell37 1 cell38 1
 RHS1 cell39 1 cell41 1
 RHS1 cell42 1 cell43 1
 RHS1 cell44 1 cell45 1
 RHS1 cell46 1 cell47 1
 RHS1 cell48 1 cell49 1
 RHS1 cell51 1 cell52 1
 RHS1 cell53 1 cell54 1
 RHS1 cell55 1 cell56 1
 RHS1 cell57 1 cell58 1
 RHS1 cell59 1 cell61 1
 RHS1 cell62 1 cell63 1
 RHS1 cell64 1 cell65 1
 RHS1 cell66 1 cell67 1
 RHS1 cell68 1 cell69 1
 RHS1 cell71 1 cell72 1
 RHS1 cell73 1 cell74 1
 RHS1 cell75 1 cell76 1
 RHS1 cell77 1 cell78 1
 RHS1 cell79 1 cell81 1
 RHS1 cell82 1 cell83 1
 RHS1 cell84 1 cell85 1
 RHS1 cell86 1 cell87 1
 RHS1 cell88 1 cell89 1
 RHS1 cell91 1 cell92 1
 RHS1 cell93 1 cell94 1
 RHS1 cell95 1 cell96 1
 RHS1 cell97 1 cell98 1
 RHS1 cell99 1 row1d1 1
 RHS1 row1d2 1 row1d3 1
 RHS1 row1d4 1 row1d5 1
 RHS1 row1d6 1 row1d7 1
 RHS1 row1d8 1 row1d9 1
 RHS1 row2d1 1 row2d2 1
 RHS1 row2d3 1 row2d4 1
 RHS1 row2d5 1 row2d6 1
 RHS1 row2d7 1 row2d8 1
 RHS1 row2d9 1 row3d1 1
 RHS1 row3d2 1 row3d3 1
 RHS1 row3d4 1 row3d5 1
 RHS1 row3d6 1 row3d7 1
 RHS1 row3d8 1 row3d9 1
 RHS1 row4d1 1 row4d2 1
 RHS1 row4d3 1 row4d4 1
 RHS1 row4d5 1 row4d6 1
 RHS1 row4d7 1 row4d8 1
 RHS1 row4d9 1 row5d1 1
 RHS1 row5d2 1 row5d3 1
 RHS1 row5d4 1 row5d5 1
 RHS1 row5d6 1 row5d7 1
 RHS1 row5d8 1 row5d9 1
 RHS1 row6d1 1 row6d2 1
 RHS1 row6d3 1 row6d4 1
 RHS1 row6d5 1 row6d6 1
 RHS1 row6d7 1 row6d8 1
 RHS1 row6d9 1 row7d1 1
 RHS1 row7d2 1 row7d3 1
 RHS1 row7d4 1 row7d5 1
 RHS1 row7d6 1 row7d7 1
 RHS1 row7d8 1 row7d9 1
 RHS1 row8d1 1 row8d2 1
 RHS1 row8d3 1 row8d4 1
 RHS1 row8d5 1 row8d6 1
 RHS1 row8d7 1 row8d8 1
 RHS1 row8d9 1 row9d1 1
 RHS1 row9d2 1 row9d3 1
 RHS1 row9d4 1 row9d5 1
 RHS1 row9d6 1 row9d7 1
 RHS1 row9d8 1 row9d9 1
 RHS1 col1d1 1 col1d2 1
 RHS1 col1d3 1 col1d4 1
 RHS1 col1d5 1 col1d6 1
 RHS1 col1d7 1 col1d8 1
 RHS1 col1d9 1 col2d1 1
 RHS1 col2d2 1 col2d3 1
 RHS1 col2d4 1 col2d5 1
 RHS1 col2d6 1 col2d7 1
 RHS1 col2d8 1 col2d9 1
 RHS1 col3d1 1 col3d2 1
 RHS1 col3d3 1 col3d4 1
 RHS1 col3d5 1 col3d6 1
 RHS1 col3d7 1 col3d8 1
 RHS1 col3d9 1 col4d1 1
 RHS1 col4d2 1 col4d3 1
 RHS1 col4d4 1 col4d5 1
 RHS1 col4d6 1 col4d7 1
 RHS1 col4d8 1 col4d9 1
 RHS1 col5d1 1 col5d2 1
 RHS1 col5d3 1 col5d4 1
 RHS1 col5d5 1 col5d6 1
 RHS1 col5d7 1 col5d8 1
 RHS1 col5d9 1 col6d1 1
 RHS1 col6d2 1 col6d3 1
 RHS1 col6d4 1 col6d5 1
 RHS1 col6d6 1 col6d7 1
 RHS1 col6d8 1 col6d9 1
 RHS1 col7d1 1 col7d2 1
 RHS1 col7d3 1 col7d4 1
 RHS1 col7d5 1 col7d6 1
 RHS1 col7d7 1 col7d8 1
 RHS1 col7d9 1 col8d1 1
 RHS1 col8d2 1 col8d3 1
 RHS1 col8d4 1 col8d5 1
 RHS1 col8d6 1 col8d7 1
 RHS1 col8d8 1 col8d9 1
 RHS1 col9d1 1 col9d2 1
 RHS1 col9d3 1 col9d4 1
 RHS1 col9d5 1 col9d6 1
 RHS1 col9d7 1 col9d8 1
 RHS1 col9d9 1 box1d1 1
 RHS1 box1d2 1 box1d3 1
 RHS1 box1d4 1 box1d5 1
 RHS1 box1d6 1 box1d7 1
 RHS1 box1d8 1 box1d9 1
 RHS1 box2d1 1 box2d2 1
 RHS1 box2d3 1 box2d4 1
 RHS1 box2d5 1 box2d6 1
 RHS1 box2d7 1 box2d8 1
 RHS1 box2d9 1 box3d1 1
 RHS1 box3d2 1 box3d3 1
 RHS1 box3d4 1 box3d5 1
 RHS1 box3d6 1 box3d7 1
 RHS1 box3d8 1 box3d9 1
 RHS1 box4d1 1 box4d2 1
 RHS1 box4d3 1 box4d4 1
 RHS1 box4d5 1 box4d6 1
 RHS1 box4d7 1 box4d8 1
 RHS1 box4d9 1 box5d1 1
 RHS1 box5d2 1 box5d3 1
 RHS1 box5d4 1 box5d5 1
 RHS1 box5d6 1 box5d7 1
 RHS1 box5d8 1 box5d9 1
 RHS1 box6d1 1 box6d2 1
 RHS1 box6d3 1 box6d4 1
 RHS1 box6d5 1 box6d6 1
 RHS1 box6d7 1 box6d8 1
 RHS1 box6d9 1 box7d1 1
 RHS1 box7d2 1 box7d3 1
 RHS1 box7d4 1 box7d5 1
 RHS1 box7d6 1 box7d7 1
 RHS1 box7d8 1 box7d9 1
 RHS1 box8d1 1 box8d2 1
 RHS1 box8d3 1 box8d4 1
 RHS1 box8d5 1 box8d6 1
 RHS1 box8d7 1 box8d8 1
 RHS1 box8d9 1 box9d1 1
 RHS1 box9d2 1 box9d3 1
 RHS1 box9d4 1 box9d5 1
 RHS1 box9d6 1 box9d7 1
 RHS1 box9d8 1 box9d9 1
 RHS1 given11 1 given12 1
 RHS1 given15 1 given21 1
 RHS1 given24 1 given25 1
 RHS1 given26 1 given32 1
 RHS1 given33 1 given38 1
 RHS1 given41 1 given45 1
 RHS1 given49 1 given51 1
 RHS1 given54 1 given56 1
 RHS1 given59 1 given61 1
 RHS1 given65 1 given69 1
 RHS1 given72 1 given77 1
 RHS1 given78 1 given84 1
 RHS1 given85 1 given86 1
 RHS1 given89 1 given95 1
 RHS1 given98 1 given99 1
BOUNDS
 UP BND1 x111 1
 UP BND1 x112 1
 UP BND1 x113 1
 UP BND1 x114 1
 UP BND1 x115 1
 UP BND1 x116 1
 UP BND1 x117 1
 UP BND1 x118 1
 UP BND1 x119 1
 UP BND1 x121 1
 UP BND1 x122 1
 UP BND1 x123 1
 UP BND1 x124 1
 UP BND1 x125 1
 UP BND1 x126 1
 UP BND1 x127 1
 UP BND1 x128 1
 UP BND1 x129 1
 UP BND1 x131 1
 UP BND1 x132 1
 UP BND1 x133 1
 UP BND1 x134 1
 UP BND1 x135 1
 UP BND1 x136 1
 UP BND1 x137 1
 UP BND1 x138 1
 UP BND1 x139 1
 UP BND1 x141 1
 UP BND1 x142 1
 UP BND1 x143 1
 UP BND1 x144 1
 UP BND1 x145 1
 UP BND1 x146 1
 UP BND1 x147 1
 UP BND1 x148 1
 UP BND1 x149 1
 UP BND1 x151 1
 UP BND1 x152 1
 UP BND1 x153 1
 UP BND1 x154 1
 UP BND1 x155 1
 UP BND1 x156 1
 UP BND1 x157 1
 UP BND1 x158 1
 UP BND1 x159 1
 UP BND1 x161 1
 UP BND1 x162 1
 UP BND1 x163 1
 UP BND1 x164 1
 UP BND1 x165 1
 UP BND1 x166 1
 UP BND1 x167 1
 UP BND1 x168 1
 UP BND1 x169 1
 UP BND1 x171 1
 UP BND1 x172 1
 UP BND1 x173 1
 UP BND1 x174 1
 UP BND1 x175 1
 UP BND1 x176 1
 UP BND1 x177 1
 UP BND1 x178 1
 UP BND1 x179 1
 UP BND1 x181 1
 UP BND1 x182 1
 UP BND1 x183 1
 UP BND1 x184 1
 UP BND1 x185 1
 UP BND1 x186 1
 UP BND1 x187 1
 UP BND1 x188 1
 UP BND1 x189 1
 UP BND1 x191 1
 UP BND1 x192 1
 UP BND1 x193 1
 UP BND1 x194 1
 UP BND1 x195 1
 UP BND1 x196 1
 UP BND1 x197 1
 UP BND1 x198 1
 UP BND1 x199 1
 UP BND1 x211 1
 UP BND1 x212 1
 UP BND1 x213 1
 UP BND1 x214 1
 UP BND1 x215 1
 UP BND1 x216 1
 UP BND1 x217 1
 UP BND1 x218 1
 UP BND1 x219 1
 UP BND1 x221 1
 UP BND1 x222 1
 UP BND1 x223 1
 UP BND1 x224 1
 UP BND1 x225 1
 UP BND1 x226 1
 UP BND1 x227 1
 UP BND1 x228 1
 UP BND1 x229 1
 UP BND1 x231 1
 UP BND1 x232 1
 UP BND1 x233 1
 UP BND1 x234 1
 UP BND1 x235 1
 UP BND1 x236 1
 UP BND1 x237 1
 UP BND1 x238 1
 UP BND1 x239 1
 UP BND1 x241 1
 UP BND1 x242 1
 UP BND1 x243 1
 UP BND1 x244 1
 UP BND1 x245 1
 UP BND1 x246 1
 UP BND1 x247 1
 UP BND1 x248 1
 UP BND1 x249 1
 UP BND1 x251 1
 UP BND1 x252 1
 UP BND1 x253 1
 UP BND1 x254 1
 UP BND1 x255 1
 UP BND1 x256 1
 UP BND1 x257 1
 UP BND1 x258 1
 UP BND1 x259 1
 UP BND1 x261 1
 UP BND1 x262 1
 UP BND1 x263 1
 UP BND1 x264 1
 UP BND1 x265 1
 UP BND1 x266 1
 UP BND1 x267 1
 UP BND1 x268 1
 UP BND1 x269 1
 UP BND1 x271 1
 UP BND1 x272 1
 UP BND1 x273 1
 UP BND1 x274 1
 UP BND1 x275 1
 UP BND1 x276 1
 UP BND1 x277 1
 UP BND1 x278 1
 UP BND1 x279 1
 UP BND1 x281 1
 UP BND1 x282 1
 UP BND1 x283 1
 UP BND1 x284 1
 UP BND1 x285 1
 UP BND1 x286 1
 UP BND1 x287 1
 UP BND1 x288 1
 UP BND1 x289 1
 UP BND1 x291 1
 UP BND1 x292 1
 UP BND1 x293 1
 UP BND1 x294 1
 UP BND1 x295 1
 UP BND1 x296 1
 UP BND1 x297 1
 UP BND1 x298 1
 UP BND1 x299 1
 UP BND1 x311 1
 UP BND1 x312 1
 UP BND1 x313 1
 UP BND1 x314 1
 UP BND1 x315 1
 UP BND1 x316 1
 UP BND1 x317 1
 UP BND1 x318 1
 UP BND1 x319 1
 UP BND1 x321 1
 UP BND1 x322 1
 UP BND1 x323 1
 UP BND1 x324 1
 UP BND1 x325 1
 UP BND1 x326 1
 UP BND1 x327 1
 UP BND1 x328 1
 UP BND1 x329 1
 UP BND1 x331 1
 UP BND1 x332 1
 UP BND1 x333 1
 UP BND1 x334 1
 UP BND1 x335 1
 UP BND1 x336 1
 UP BND1 x337 1
 UP BND1 x338 1
 UP BND1 x339 1
 UP BND1 x341 1
 UP BND1 x342 1
 UP BND1 x343 1
 UP BND1 x344 1
 UP BND1 x345 1
 UP BND1 x346 1
 UP BND1 x347 1
 UP BND1 x348 1
 UP BND1 x349 1
 UP BND1 x351 1
 UP BND1 x352 1
 UP BND1 x353 1
 UP BND1 x354 1
 UP BND1 x355 1
 UP BND1 x356 1
 UP BND1 x357 1
 UP BND1 x358 1
 UP BND1 x359 1
 UP BND1 x361 1
 UP BND1 x362 1
 UP BND1 x363 1
 UP BND1 x364 1
 UP BND1 x365 1
 UP BND1 x366 1
 UP BND1 x367 1
 UP BND1 x368 1
 UP BND1 x369 1
 UP BND1 x371 1
 UP BND1 x372 1
 UP BND1 x373 1
 UP BND1 x374 1
 UP BND1 x375 1
 UP BND1 x376 1
 UP BND1 x377 1
 UP BND1 x378 1
 UP BND1 x379 1
 UP BND1 x381 1
 UP BND1 x382 1
 UP BND1 x383 1
 UP BND1 x384 1
 UP BND1 x385 1
 UP BND1 x386 1
 UP BND1 x387 1
 UP BND1 x388 1
 UP BND1 x389 1
 UP BND1 x391 1
 UP BND1 x392 1
 UP BND1 x393 1
 UP BND1 x394 1
 UP BND1 x395 1
 UP BND1 x396 1
 UP BND1 x397 1
 UP BND1 x398 1
 UP BND1 x399 1
 UP BND1 x411 1
 UP BND1 x412 1
 UP BND1 x413 1
 UP BND1 x414 1
 UP BND1 x415 1
 UP BND1 x416 1
 UP BND1 x417 1
 UP BND1 x418 1
 UP BND1 x419 1
 UP BND1 x421 1
 UP BND1 x422 1
 UP BND1 x423 1
 UP BND1 x424 1
 UP BND1 x425 1
 UP BND1 x426 1
 UP BND1 x427 1
 UP BND1 x428 1
 UP BND1 x429 1
 UP BND1 x431 1
 UP BND1 x432 1
 UP BND1 x433 1
 UP BND1 x434 1
 UP BND1 x435 1
 UP BND1 x436 1
 UP BND1 x437 1
 UP BND1 x438 1
 UP BND1 x439 1
 UP BND1 x441 1
 UP BND1 x442 1
 UP BND1 x443 1
 UP BND1 x444 1
 UP BND1 x445 1
 UP BND1 x446 1
 UP BND1 x447 1
 UP BND1 x448 1
 UP BND1 x449 1
 UP BND1 x451 1
 UP BND1 x452 1
 UP BND1 x453 1
 UP BND1 x454 1
 UP BND1 x455 1
 UP BND1 x456 1
 UP BND1 x457 1
 UP BND1 x458 1
 UP BND1 x459 1
 UP BND1 x461 1
 UP BND1 x462 1
 UP BND1 x463 1
 UP BND1 x464 1
 UP BND1 x465 1
 UP BND1 x466 1
 UP BND1 x467 1
 UP BND1 x468 1
 UP BND1 x469 1
 UP BND1 x471 1
 UP BND1 x472 1
 UP BND1 x473 1
 UP BND1 x474 1
 UP BND1 x475 1
 UP BND1 x476 1
 UP BND1 x477 1
 UP BND1 x478 1
 UP BND1 x479 1
 UP BND1 x481 1
 UP BND1 x482 1
 UP BND1 x483 1
 UP BND1 x484 1
 UP BND1 x485 1
 UP BND1 x486 1
 UP BND1 x487 1
 UP BND1 x488 1
 UP BND1 x489 1
 UP BND1 x491 1
 UP BND1 x492 1
 UP BND1 x493 1
 UP BND1 x494 1
 UP BND1 x495 1
 UP BND1 x496 1
 UP BND1 x497 1
 UP BND1 x498 1
 UP BND1 x499 1
 UP BND1 x511 1
 UP BND1 x512 1
 UP BND1 x513 1
 UP BND1 x514 1
 UP BND1 x515 1
 UP BND1 x516 1
 UP BND1 x517 1
 UP BND1 x518 1
 UP BND1 x519 1
 UP BND1 x521 1
 UP BND1 x522 1
 UP BND1 x523 1
 UP BND1 x524 1
 UP BND1 x525 1
 UP BND1 x526 1
 UP BND1 x527 1
 UP BND1 x528 1
 UP BND1 x529 1
 UP BND1 x531 1
 UP BND1 x532 1
 UP BND1 x533 1
 UP BND1 x534 1
 UP BND1 x535 1
 UP BND1 x536 1
 UP BND1 x537 1
 UP BND1 x538 1
 UP BND1 x539 1
 UP BND1 x541 1
 UP BND1 x542 1
 UP BND1 x543 1
 UP BND1 x544 1
 UP BND1 x545 1
 UP BND1 x546 1
 UP BND1 x547 1
 UP BND1 x548 1
 UP BND1 x549 1
 UP BND1 x551 1
 UP BND1 x552 1
 UP BND1 x553 1
 UP BND1 x554 1
 UP BND1 x555 1
 UP BND1 x556 1
 UP BND1 x557 1
 UP BND1 x558 1
 UP BND1 x559 1
 UP BND1 x561 1
 UP BND1 x562 1
 UP BND1 x563 1
 UP BND1 x564 1
 UP BND1 x565 1
 UP BND1 x566 1
 UP BND1 x567 1
 UP BND1 x568 1
 UP BND1 x569 1
 UP BND1 x571 1
 UP BND1 x572 1
 UP BND1 x573 1
 UP BND1 x574 1
 UP BND1 x575 1
 UP BND1 x576 1
 UP BND1 x577 1
 UP BND1 x578 1
 UP BND1 x579 1
 UP BND1 x581 1
 UP BND1 x582 1
 UP BND1 x583 1
 UP BND1 x584 1
 UP BND1 x585 1
 UP BND1 x586 1
 UP BND1 x587 1
 UP BND1 x588 1
 UP BND1 x589 1
 UP BND1 x591 1
 UP BND1 x592 1
 UP BND1 x593 1
 UP BND1 x594 1
 UP BND1 x595 1
 UP BND1 x596 1
 UP BND1 x597 1
 UP BND1 x598 1
 UP BND1 x599 1
 UP BND1 x611 1
 UP BND1 x612 1
 UP BND1 x613 1
 UP BND1 x614 1
 UP BND1 x615 1
 UP BND1 x616 1
 UP BND1 x617 1
 UP BND1 x618 1
 UP BND1 x619 1
 UP BND1 x621 1
 UP BND1 x622 1
 UP BND1 x623 1
 UP BND1 x624 1
 UP BND1 x625 1
 UP BND1 x626 1
 UP BND1 x627 1
 UP BND1 x628 1
 UP BND1 x629 1
 UP BND1 x631 1
 UP BND1 x632 1
 UP BND1 x633 1
 UP BND1 x634 1
 UP BND1 x635 1
 UP BND1 x636 1
 UP BND1 x637 1
 UP BND1 x638 1
 UP BND1 x639 1
 UP BND1 x641 1
 UP BND1 x642 1
 UP BND1 x643 1
 UP BND1 x644 1
 UP BND1 x645 1
 UP BND1 x646 1
 UP BND1 x647 1
 UP BND1 x648 1
 UP BND1 x649 1
 UP BND1 x651 1
 UP BND1 x652 1
 UP BND1 x653 1
 UP BND1 x654 1
 UP BND1 x655 1
 UP BND1 x656 1
 UP BND1 x657 1
 UP BND1 x658 1
 UP BND1 x659 1
 UP BND1 x661 1
 UP BND1 x662 1
 UP BND1 x663 1
 UP BND1 x664 1
 UP BND1 x665 1
 UP BND1 x666 1
 UP BND1 x667 1
 UP BND1 x668 1
 UP BND1 x669 1
 UP BND1 x671 1
 UP BND1 x672 1
 UP BND1 x673 1
 UP BND1 x674 1
 UP BND1 x675 1
 UP BND1 x676 1
 UP BND1 x677 1
 UP BND1 x678 1
 UP BND1 x679 1
 UP BND1 x681 1
 UP BND1 x682 1
 UP BND1 x683 1
 UP BND1 x684 1
 UP BND1 x685 1
 UP BND1 x686 1
 UP BND1 x687 1
 UP BND1 x688 1
 UP BND1 x689 1
 UP BND1 x691 1
 UP BND1 x692 1
 UP BND1 x693 1
 UP BND1 x694 1
 UP BND1 x695 1
 UP BND1 x696 1
 UP BND1 x697 1
 UP BND1 x698 1
 UP BND1 x699 1
 UP BND1 x711 1
 UP BND1 x712 1
 UP BND1 x713 1
 UP BND1 x714 1
 UP BND1 x715 1
 UP BND1 x716 1
 UP BND1 x717 1
 UP BND1 x718 1
 UP BND1 x719 1
 UP BND1 x721 1
 UP BND1 x722 1
 UP BND1 x723 1
 UP BND1 x724 1
 UP BND1 x725 1
 UP BND1 x726 1
 UP BND1 x727 1
 UP BND1 x728 1
 UP BND1 x729 1
 UP BND1 x731 1
 UP BND1 x732 1
 UP BND1 x733 1
 UP BND1 x734 1
 UP BND1 x735 1
 UP BND1 x736 1
 UP BND1 x737 1
 UP BND1 x738 1
 UP BND1 x739 1
 UP BND1 x741 1
 UP BND1 x742 1
 UP BND1 x743 1
 UP BND1 x744 1
 UP BND1 x745 1
 UP BND1 x746 1
 UP BND1 x747 1
 UP BND1 x748 1
 UP BND1 x749 1
 UP BND1 x751 1
 UP BND1 x752 1
 UP BND1 x753 1
 UP BND1 x754 1
 UP BND1 x755 1
 UP BND1 x756 1
 UP BND1 x757 1
 UP BND1 x758 1
 UP BND1 x759 1
 UP BND1 x761 1
 UP BND1 x762 1
 UP BND1 x763 1
 UP BND1 x764 1
 UP BND1 x765 1
 UP BND1 x766 1
 UP BND1 x767 1
 UP BND1 x768 1
 UP BND1 x769 1
 UP BND1 x771 1
 UP BND1 x772 1
 UP BND1 x773 1
 UP BND1 x774 1
 UP BND1 x775 1
 UP BND1 x776 1
 UP BND1 x777 1
 UP BND1 x778 1
 UP BND1 x779 1
 UP BND1 x781 1
 UP BND1 x782 1
 UP BND1 x783 1
 UP BND1 x784 1
 UP BND1 x785 1
 UP BND1 x786 1
 UP BND1 x787 1
 UP BND1 x788 1
 UP BND1 x789 1
 UP BND1 x791 1
 UP BND1 x792 1
 UP BND1 x793 1
 UP BND1 x794 1
 UP BND1 x795 1
 UP BND1 x796 1
 UP BND1 x797 1
 UP BND1 x798 1
 UP BND1 x799 1
 UP BND1 x811 1
 UP BND1 x812 1
 UP BND1 x813 1
 UP BND1 x814 1
 UP BND1 x815 1
 UP BND1 x816 1
 UP BND1 x817 1
 UP BND1 x818 1
 UP BND1 x819 1
 UP BND1 x821 1
 UP BND1 x822 1
 UP BND1 x823 1
 UP BND1 x824 1
 UP BND1 x825 1
 UP BND1 x826 1
 UP BND1 x827 1
 UP BND1 x828 1
 UP BND1 x829 1
 UP BND1 x831 1
 UP BND1 x832 1
 UP BND1 x833 1
 UP BND1 x834 1
 UP BND1 x835 1
 UP BND1 x836 1
 UP BND1 x837 1
 UP BND1 x838 1
 UP BND1 x839 1
 UP BND1 x841 1
 UP BND1 x842 1
 UP BND1 x843 1
 UP BND1 x844 1
 UP BND1 x845 1
 UP BND1 x846 1
 UP BND1 x847 1
 UP BND1 x848 1
 UP BND1 x849 1
 UP BND1 x851 1
 UP BND1 x852 1
 UP BND1 x853 1
 UP BND1 x854 1
 UP BND1 x855 1
 UP BND1 x856 1
 UP BND1 x857 1
 UP BND1 x858 1
 UP BND1 x859 1
 UP BND1 x861 1
 UP BND1 x862 1
 UP BND1 x863 1
 UP BND1 x864 1
 UP BND1 x865 1
 UP BND1 x866 1
 UP BND1 x867 1
 UP BND1 x868 1
 UP BND1 x869 1
 UP BND1 x871 1
 UP BND1 x872 1
 UP BND1 x873 1
 UP BND1 x874 1
 UP BND1 x875 1
 UP BND1 x876 1
 UP BND1 x877 1
 UP BND1 x878 1
 UP BND1 x879 1
 UP BND1 x881 1
 UP BND1 x882 1
 UP BND1 x883 1
 UP BND1 x884 1
 UP BND1 x885 1
 UP BND1 x886 1
 UP BND1 x887 1
 UP BND1 x888 1
 UP BND1 x889 1
 UP BND1 x891 1
 UP BND1 x892 1
 UP BND1 x893 1
 UP BND1 x894 1
 UP BND1 x895 1
 UP BND1 x896 1
 UP BND1 x897 1
 UP BND1 x898 1
 UP BND1 x899 1
 UP BND1 x911 1
 UP BND1 x912 1
 UP BND1 x913 1
 UP BND1 x914 1
 UP BND1 x915 1
 UP BND1 x916 1
 UP BND1 x917 1
 UP BND1 x918 1
 UP BND1 x919 1
 UP BND1 x921 1
 UP BND1 x922 1
 UP BND1 x923 1
 UP BND1 x924 1
 UP BND1 x925 1
 UP BND1 x926 1
 UP BND1 x927 1
 UP BND1 x928 1
 UP BND1 x929 1
 UP BND1 x931 1
 UP BND1 x932 1
 UP BND1 x933 1
 UP BND1 x934 1
 UP BND1 x935 1
 UP BND1 x936 1
 UP BND1 x937 1
 UP BND1 x938 1
 UP BND1 x939 1
 UP BND1 x941 1
 UP BND1 x942 1
 UP BND1 x943 1
 UP BND1 x944 1
 UP BND1 x945 1
 UP BND1 x946 1
 UP BND1 x947 1
 UP BND1 x948 1
 UP BND1 x949 1
 UP BND1 x951 1
 UP BND1 x952 1
 UP BND1 x953 1
 UP BND1 x954 1
 UP BND1 x955 1
 UP BND1 x956 1
 UP BND1 x957 1
 UP BND1 x958 1
 UP BND1 x959 1
 UP BND1 x961 1
 UP BND1 x962 1
 UP BND1 x963 1
 UP BND1 x964 1
 UP BND1 x965 1
 UP BND1 x966 1
 UP BND1 x967 1
 UP BND1 x968 1
 UP BND1 x969 1
 UP BND1 x971 1
 UP BND1 x972 1
 UP BND1 x973 1
 UP BND1 x974 1
 UP BND1 x975 1
 UP BND1 x976 1
 UP BND1 x977 1
 UP BND1 x978 1
 UP BND1 x979 1
 UP BND1 x981 1
 UP BND1 x982 1
 UP BND1 x983 1
 UP BND1 x984 1
 UP BND1 x985 1
 UP BND1 x986 1
 UP BND1 x987 1
 UP BND1 x988 1
 UP BND1 x989 1
 UP BND1 x991 1
 UP BND1 x992 1
 UP BND1 x993 1
 UP BND1 x994 1
 UP BND1 x995 1
 UP BND1 x996 1
 UP BND1 x997 1
 UP BND1 x998 1
 UP BND1 x999 1
ENDATA
