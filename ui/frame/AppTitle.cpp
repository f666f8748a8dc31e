/*
 * Works on the path's text alone; the first character keeps its case, so "myApp.x.exe" gives
 * "myapp".
 */
#include "AppTitle.h"

#include <QFileInfo>

QString ApplicationTitle(const QString& programFilePath)
{
    QString name = QFileInfo(programFilePath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    // A name that starts with a period is empty after the cut.
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}
