Inhalt
JMP
898
