Inhalt
MOV 1
931
MUL 1
933
STO
935

