Inhalt
MOV 1
931
DIV 1
933
STO
935
MUL 1
933
STO
937
MOV 1
931
SUB 1
937
STO
937















47

5

0

0
