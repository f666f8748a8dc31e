#include "FileDialog.h"

#include "ui/ansicht/WindowFont.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>

namespace {

// Qt's dialog reads its history, sidebar and layout from the user's
// QtProject.conf when it is created and writes them back when it is
// destroyed, under a lock file that every Qt program shares: the program
// would carry state from run to run, and its end would wait while another
// program holds the lock. A settings folder that can hold no file keeps
// the dialog from reading or writing any: set once, as the application
// object is made, before any dialog.
void KeepNoUserSettings()
{
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::defaultFormat(), scope, QStringLiteral("/dev/null"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(KeepNoUserSettings)

TFileDialog::TFileDialog(const QString& title, AcceptMode mode, QWidget* parent, const QString& filter,
                         const QString& suffix)
    : QFileDialog(parent, title)
{
    // Qt's own dialog behaves alike on every platform and can be driven in tests.
    setOption(DontUseNativeDialog);
    setOption(DontConfirmOverwrite);
    setAcceptMode(mode);
    setFileMode(AnyFile);
    setNameFilter(filter);
    setDefaultSuffix(suffix);
}

bool TFileDialog::Execute(const QString& proposed)
{
    FollowZoom();
    if (!proposed.isEmpty())
        selectFile(proposed);
    else if (fileName_.isEmpty())
        setDirectory(QDir::currentPath());
    else
        selectFile(fileName_);
    if (exec() != Accepted || selectedFiles().isEmpty())
        return false;
    fileName_ = selectedFiles().constFirst();
    return true;
}

void TFileDialog::done(int result)
{
    // An open completion list would stay on screen after the dialog and
    // swallow the next click anywhere.
    if (QCompleter* completer = NameEdit()->completer())
        completer->popup()->hide();
    QFileDialog::done(result);
}

void TFileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    NameEdit()->selectAll();
}

void TFileDialog::FollowZoom()
{
    // A dialog is a window of its own and takes no font from the window it opens from.
    const double factor = parentWidget() ? KeptZoom(*parentWidget()) : 1.0;
    setFont(factor == 1.0 ? QFont() : ZoomedFont(QApplication::font(this), factor));
}

QLineEdit* TFileDialog::NameEdit() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
