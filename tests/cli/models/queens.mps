* Problem:
* Class:      MIP
* Rows:       30
* Columns:    36 (36 integer, 36 binary)
* Non-zeros:  140
* Format:     Free MPS
*
NAME
OBJSENSE
    MAX
ROWS
 N R0000000
 L row1
 L row2
 L row3
 L row4
 L row5
 L row6
 L col1
 L col2
 L col3
 L col4
 L col5
 L col6
 L down2
 L down3
 L down4
 L down5
 L down6
 L down7
 L down8
 L down9
 L down10
 L up3
 L up4
 L up5
 L up6
 L up7
 L up8
 L up9
 L up10
 L up11
COLUMNS
 M0000001 'MARKER' 'INTORG'
 q11 R0000000 1 row1 1
 q11 col1 1 down6 1
 q12 R0000000 1 row1 1
 q12 col2 1 down5 1
 q12 up3 1
 q13 R0000000 1 row1 1
 q13 col3 1 down4 1
 q13 up4 1
 q14 R0000000 1 row1 1
 q14 col4 1 down3 1
 q14 up5 1
 q15 R0000000 1 row1 1
 q15 col5 1 down2 1
 q15 up6 1
 q16 R0000000 1 row1 1
 q16 col6 1 up7 1
 q21 R0000000 1 row2 1
 q21 col1 1 down7 1
 q21 up3 1
 q22 R0000000 1 row2 1
 q22 col2 1 down6 1
 q22 up4 1
 q23 R0000000 1 row2 1
 q23 col3 1 down5 1
 q23 up5 1
 q24 R0000000 1 row2 1
 q24 col4 1 down4 1
 q24 up6 1
 q25 R0000000 1 row2 1
 q25 col5 1 down3 1
 q25 up7 1
 q26 R0000000 1 row2 1
 q26 col6 1 down2 1
 q26 up8 1
 q31 R0000000 1 row3 1
 q31 col1 1 down8 1
 q31 up4 1
 q32 R0000000 1 row3 1
 q32 col2 1 down7 1
 q32 up5 1
 q33 R0000000 1 row3 1
 q33 col3 1 down6 1
 q33 up6 1
 q34 R0000000 1 row3 1
 q34 col4 1 down5 1
 q34 up7 1
 q35 R0000000 1 row3 1
 q35 col5 1 down4 1
 q35 up8 1
 q36 R0000000 1 row3 1
 q36 col6 1 down3 1
 q36 up9 1
 q41 R0000000 1 row4 1
 q41 col1 1 down9 1
 q41 up5 1
 q42 R0000000 1 row4 1
 q42 col2 1 down8 1
 q42 up6 1
 q43 R0000000 1 row4 1
 q43 col3 1 down7 1
 q43 up7 1
 q44 R0000000 1 row4 1
 q44 col4 1 down6 1
 q44 up8 1
 q45 R0000000 1 row4 1
 q45 col5 1 down5 1
 q45 up9 1
 q46 R0000000 1 row4 1
 q46 col6 1 down4 1
 q46 up10 1
 q51 R0000000 1 row5 1
 q51 col1 1 down10 1
 q51 up6 1
 q52 R0000000 1 row5 1
 q52 col2 1 down9 1
 q52 up7 1
 q53 R0000000 1 row5 1
 q53 col3 1 down8 1
 q53 up8 1
 q54 R0000000 1 row5 1
 q54 col4 1 down7 1
 q54 up9 1
 q55 R0000000 1 row5 1
 q55 col5 1 down6 1
 q55 up10 1
 q56 R0000000 1 row5 1
 q56 col6 1 down5 1
 q56 up11 1
 q61 R0000000 1 row6 1
 q61 col1 1 up7 1
 q62 R0000000 1 row6 1
 q62 col2 1 down10 1
 q62 up8 1
 q63 R0000000 1 row6 1
 q63 col3 1 down9 1
 q63 up9 1
 q64 R0000000 1 row6 1
 q64 col4 1 down8 1
 q64 up10 1
 q65 R0000000 1 row6 1
 q65 col5 1 down7 1
 q65 up11 1
 q66 R0000000 1 row6 1
 q66 col6 1 down6 1
 M0000002 'MARKER' 'INTEND'
RHS
 RHS1 row1 1 row2 1
 RHS1 row3 1 row4 1
 RHS1 row5 1 row6 1
 RHS1 col1 1 col2 1
 RHS1 col3 1 col4 1
 RHS1 col5 1 col6 1
 RHS1 down2 1 down3 1
 RHS1 down4 1 down5 1
 RHS1 down6 1 down7 1
 RHS1 down8 1 down9 1
 RHS1 down10 1 up3 1
 RHS1 up4 1 up5 1
 RHS1 up6 1 up7 1
 RHS1 up8 1 up9 1
 RHS1 up10 1 up11 1
BOUNDS
 UP BND1 q11 1
 UP BND1 q12 1
 UP BND1 q13 1
 UP BND1 q14 1
 UP BND1 q15 1
 UP BND1 q16 1
 UP BND1 q21 1
 UP BND1 q22 1
 UP BND1 q23 1
 UP BND1 q24 1
 UP BND1 q25 1
 UP BND1 q26 1
 UP BND1 q31 1
 UP BND1 q32 1
 UP BND1 q33 1
 UP BND1 q34 1
 UP BND1 q35 1
 UP BND1 q36 1
 UP BND1 q41 1
 UP BND1 q42 1
 UP BND1 q43 1
 UP BND1 q44 1
 UP BND1 q45 1
 UP BND1 q46 1
 UP BND1 q51 1
 UP BND1 q52 1
 UP BND1 q53 1
 UP BND1 q54 1
 UP BND1 q55 1
 UP BND1 q56 1
 UP BND1 q61 1
 UP BND1 q62 1
 UP BND1 q63 1
 UP BND1 q64 1
 UP BND1 q65 1
 UP BND1 q66 1
ENDATA
