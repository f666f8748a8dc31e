Inhalt
MOV 1
950
















































3
4

