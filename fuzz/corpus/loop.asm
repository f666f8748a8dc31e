Inhalt
MOV 0
5
ADD 1
950
STO
951
CJP
900
