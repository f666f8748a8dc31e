H
mov 0
0x10
STO
902
DIV 1


JMP
