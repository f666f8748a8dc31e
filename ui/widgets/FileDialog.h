#pragma once

#include "ui/frame/OnDemand.h"

#include <QFileDialog>

#include <string>

class QLineEdit;

// A program file dialog: one "Assembler (*.asm)" filter, default suffix
// "asm" (other files give theirs), starting in the working folder, and
// proposing the full path chosen last in this same dialog, its name selected
// so that typing replaces it. The open dialog hands back a typed name of a
// file that does not exist (the load then reports it); the save dialog
// replaces an existing file without a question. It keeps nothing in the
// user's settings.
class TFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // Other files than programs name their filter and default suffix.
    TFileDialog(const QString& title, AcceptMode mode, QWidget* parent,
                const QString& filter = QStringLiteral("Assembler (*.asm)"), const QString& suffix = QStringLiteral("asm"));

    // Shows the dialog, in the zoom of the window it belongs to, proposing
    // the given path instead of the last one; false when it was cancelled.
    bool Execute(const QString& proposed = {});
    // The full path chosen last; empty before the first choice.
    const QString& FileName() const { return fileName_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FollowZoom();
    QLineEdit* NameEdit() const;

    QString fileName_;
};

// A chosen path as the file system spells it, for the file code below the UI.
std::string LocalPath(const QString& path);

// Qt's dialog builds its widgets and a file system model with its threads
// as it is made: made when first opened, no dialog holds up the start. The
// arguments are the constructor's.
template <typename... TArguments>
TOnDemand<TFileDialog> FileDialogOnDemand(const char* name, TArguments... arguments)
{
    return TOnDemand<TFileDialog>([=] {
        auto* dialog = new TFileDialog(arguments...);
        dialog->setObjectName(QLatin1String(name));
        return dialog;
    });
}
