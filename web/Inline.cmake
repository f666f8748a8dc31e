# Puts the style, the page's scripts and the core into the page's template:
# one file that needs nothing beside it, from disk or a server, offline.
# cmake -DPAGE=<folder of the template> -DCORE=<core .js> -DOUT=<html> -P Inline.cmake
file(READ ${PAGE}/kelvaro.html html)
file(READ ${PAGE}/kelvaro.css style)
set(scripts "")
foreach(part liste tabelle protokoll dateien aufgabe seite)
    file(READ ${PAGE}/${part}.js text)
    string(APPEND scripts "${text}\n")
endforeach()
file(READ ${CORE} core)
# A "</script" inside a script would end the element early.
foreach(text IN ITEMS core scripts)
    string(REPLACE "</script" "<\\/script" ${text} "${${text}}")
endforeach()
string(REPLACE "/*STYLE*/" "${style}" html "${html}")
string(REPLACE "/*CORE*/" "${core}" html "${html}")
string(REPLACE "/*SCRIPTS*/" "${scripts}" html "${html}")
file(WRITE ${OUT} "${html}")
