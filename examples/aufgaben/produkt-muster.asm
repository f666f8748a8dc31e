Inhalt
MOV 0
0
STO
935
MOV 1
933
CJP
922
MOV 1
935
ADD 1
931
STO
935
MOV 1
933
SUB 0
1
STO
933
JMP
904









6

7

0
