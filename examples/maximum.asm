Inhalt
MOV 1
931
SUB 1
933
CJP
912
MOV 1
931
STO
935
JMP
916
MOV 1
933
STO
935















17

42

0
