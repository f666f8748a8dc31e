Inhalt
MOV 0
1
JMP
899
