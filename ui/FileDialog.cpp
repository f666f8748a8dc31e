#include "FileDialog.h"

#include <QDir>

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

bool TFileDialog::Execute()
{
    if (fileName_.isEmpty())
        setDirectory(QDir::currentPath());
    else
        selectFile(fileName_);
    if (exec() != Accepted || selectedFiles().isEmpty())
        return false;
    fileName_ = selectedFiles().constFirst();
    return true;
}
