M x obj 1
ENDATA
