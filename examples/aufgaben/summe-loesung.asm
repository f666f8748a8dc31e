Inhalt
MOV 1
950
ADD 1
951
STO
952












































3
4

