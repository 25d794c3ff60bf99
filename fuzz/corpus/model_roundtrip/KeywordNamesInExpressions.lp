LMaximize
 obj: x + 2 generals + bin + 0 end
Subject To
 c: x + generals + bin + end <= 3
 d: generals + st.x <= 1
Bounds
 x <= 1
End
