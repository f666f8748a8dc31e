#pragma once

#include <QLibraryInfo>
#include <QString>

// Installs Qt's own German texts (file dialogs, standard buttons, the edit
// fields' context menus) from the folder, as the whole interface is German,
// whatever the user's locale. Where the translation is missing Qt's texts
// stay English; false then.
bool InstallQtGerman(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
