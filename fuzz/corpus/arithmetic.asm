Inhalt
MOV 0
-7
DIV 0
2
MUL 1
903
SET 1
906
sub 0
$1F
