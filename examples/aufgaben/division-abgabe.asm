Inhalt
MOV 1
931
DIV 1
933
STO
935
MOV 1
931
SUB 1
935
STO
937



















47

5



0
