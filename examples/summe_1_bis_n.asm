Inhalt
MOV 0
0
STO
933
MOV 1
931
CJP
920
ADD 1
933
STO
933
MOV 1
931
SUB 0
1
STO
931
JMP
904











10

0
