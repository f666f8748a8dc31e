Inhalt
MOV 1
931
CJP
910
SUB 0
1
STO
931
JMP
900





















5
