Inhalt
ADD 0
1
STO
931
JMP
900

























0
