\ Queens on a 6 x 6 board, none attacking another: at most one per row, column and diagonal.
Maximize
 queens: q11 + q12 + q13 + q14 + q15 + q16 + q21 + q22 + q23 + q24 + q25 + q26 + q31 + q32 + q33 + q34 + q35 + q36 + q41 + q42 + q43 + q44 + q45 + q46 + q51 + q52 + q53 + q54 + q55 + q56 + q61 + q62 + q63 + q64 + q65 + q66
Subject To
 row1: q11 + q12 + q13 + q14 + q15 + q16 <= 1
 row2: q21 + q22 + q23 + q24 + q25 + q26 <= 1
 row3: q31 + q32 + q33 + q34 + q35 + q36 <= 1
 row4: q41 + q42 + q43 + q44 + q45 + q46 <= 1
 row5: q51 + q52 + q53 + q54 + q55 + q56 <= 1
 row6: q61 + q62 + q63 + q64 + q65 + q66 <= 1
 col1: q11 + q21 + q31 + q41 + q51 + q61 <= 1
 col2: q12 + q22 + q32 + q42 + q52 + q62 <= 1
 col3: q13 + q23 + q33 + q43 + q53 + q63 <= 1
 col4: q14 + q24 + q34 + q44 + q54 + q64 <= 1
 col5: q15 + q25 + q35 + q45 + q55 + q65 <= 1
 col6: q16 + q26 + q36 + q46 + q56 + q66 <= 1
 down2: q15 + q26 <= 1
 down3: q14 + q25 + q36 <= 1
 down4: q13 + q24 + q35 + q46 <= 1
 down5: q12 + q23 + q34 + q45 + q56 <= 1
 down6: q11 + q22 + q33 + q44 + q55 + q66 <= 1
 down7: q21 + q32 + q43 + q54 + q65 <= 1
 down8: q31 + q42 + q53 + q64 <= 1
 down9: q41 + q52 + q63 <= 1
 down10: q51 + q62 <= 1
 up3: q12 + q21 <= 1
 up4: q13 + q22 + q31 <= 1
 up5: q14 + q23 + q32 + q41 <= 1
 up6: q15 + q24 + q33 + q42 + q51 <= 1
 up7: q16 + q25 + q34 + q43 + q52 + q61 <= 1
 up8: q26 + q35 + q44 + q53 + q62 <= 1
 up9: q36 + q45 + q54 + q63 <= 1
 up10: q46 + q55 + q64 <= 1
 up11: q56 + q65 <= 1
Binary
 q11 q12 q13 q14 q15 q16
 q21 q22 q23 q24 q25 q26
 q31 q32 q33 q34 q35 q36
 q41 q42 q43 q44 q45 q46
 q51 q52 q53 q54 q55 q56
 q61 q62 q63 q64 q65 q66
End
