/*
 * Loads the translation and registers it with the application object, which must exist by then as
 * the translator's owner.
 */
#include "QtGerman.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallQtGerman(const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_de"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    // Otherwise it would stay until the application ends.
    delete translator;
    return false;
}
