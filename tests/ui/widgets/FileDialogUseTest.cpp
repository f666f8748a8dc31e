// The program file dialogs as a pupil types into them: their German texts,
// what they keep between uses and what they leave behind when they close.
#include "FormFixture.h"

#include "ui/widgets/FileDialog.h"
#include "ui/frame/QtGerman.h"
#include "ui/widgets/SpinEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

using TDialogStep = std::function<void(TFileDialog&)>;

QLineEdit* NameEdit(TFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Keys go to the window, which hands them on as the platform would: to an
// open popup first, else to the focus widget.
void TypeIntoWindow(QWidget& window, const QString& text)
{
    for (QChar character : text)
        QTest::keyClick(window.windowHandle(), character.toLatin1());
}

// Types the name as a user does, waiting until the completion list offers
// a match, and presses Enter.
TDialogStep TypeAndEnter(const QString& name, bool completionExpected)
{
    return [=](TFileDialog& dialog) {
        TypeIntoWindow(dialog, name);
        if (completionExpected) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return NameEdit(dialog)->completer()->popup()->isVisible(); }));
        }
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    };
}

class FileDialogUseTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }

    void TearDown() override
    {
        QDir::setCurrent(previousFolder_);
        FormTest::TearDown();
    }

    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Runs the action; each file dialog that opens gets the next step once
    // it is shown and active.
    void WithDialogs(const std::function<void()>& action, std::vector<TDialogStep> steps)
    {
        std::size_t next = 0;
        bool busy = false;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TFileDialog*>(QApplication::activeModalWidget());
            if (busy || !dialog || !dialog->isVisible() || !dialog->isActiveWindow() || next >= steps.size())
                return;
            busy = true;
            steps[next++](*dialog);
            busy = false;
        });
        timer.start();
        action();
        EXPECT_EQ(next, steps.size());
        // A window manager gives the activation back when a modal window
        // closes; the test platform has none.
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    QTemporaryDir folder_;
    QString previousFolder_;
};

TEST_F(FileDialogUseTest, CompletionListClosesWithTheDialogAndTheNextClickCounts)
{
    WriteFile("summe.asm", "Inhalt\r\nMOV 0\r\n5\r\n");
    WithDialogs([&] { Click("LadenSpeedButton"); }, {TypeAndEnter("summe", true)});
    EXPECT_EQ(Cell(1, 1), "MOV 0");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The first click on "Ablauf starten" after the dialog starts the run.
    QWidget* button = Control<QWidget>("AblaufButton");
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, button->mapTo(form_.get(), button->rect().center()));
    EXPECT_GT(ProtokollRows(), 0);
}

TEST_F(FileDialogUseTest, NameFieldOffersTheLastNameSelectedSoThatTypingReplacesIt)
{
    QString offered, selected;
    WithDialogs([&] { Click("SpeichernSpeedButton"); }, {TypeAndEnter("summe", false)});
    WithDialogs([&] { Click("SpeichernSpeedButton"); },
                {[&](TFileDialog& dialog) {
                     offered = NameEdit(dialog)->text();
                     selected = NameEdit(dialog)->selectedText();
                     TypeAndEnter("neu", false)(dialog);
                 }});
    EXPECT_EQ(offered, "summe.asm");
    EXPECT_EQ(selected, offered);
    EXPECT_TRUE(QFile::exists(folder_.filePath("neu.asm")));
    EXPECT_EQ(Control<TFileDialog>("SaveDialog")->FileName(), folder_.filePath("neu.asm"));
}

// Qt's dialog would keep its view and sidebar in the user's settings and
// bring them back in the next program run.
TEST(FileDialogSettingsTest, NothingOfADialogIsKeptForTheNextOne)
{
    const QList<QUrl> sidebar{QUrl::fromLocalFile(QDir::tempPath())};
    {
        TFileDialog dialog(QStringLiteral("erster"), QFileDialog::AcceptOpen, nullptr);
        dialog.setViewMode(QFileDialog::List);
        dialog.setSidebarUrls(sidebar);
    }
    TFileDialog next(QStringLiteral("zweiter"), QFileDialog::AcceptOpen, nullptr);
    EXPECT_EQ(next.viewMode(), QFileDialog::Detail);
    EXPECT_NE(next.sidebarUrls(), sidebar);
}

// Qt's own texts are German like the rest of the interface.
TEST_F(FileDialogUseTest, QtTextsAreGerman)
{
    QStringList dialogTexts;
    WithDialogs([&] { Click("LadenSpeedButton"); },
                {[&](TFileDialog& dialog) {
                     for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                         dialogTexts << dialog.findChild<QLabel*>(QLatin1String(name))->text();
                     for (QPushButton* button : dialog.findChildren<QPushButton*>())
                         dialogTexts << button->text();
                     QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
                 }});
    for (const char* text : {"Suchen in:", "Datei&name:", "Dateien des Typs:", "&\u00D6ffnen", "Abbrechen"})
        EXPECT_TRUE(dialogTexts.contains(QString::fromUtf8(text))) << text << " in " << dialogTexts.join(", ").toStdString();

    auto* field = Control<TSpinEdit>("EndlosSpinEdit")->findChild<QLineEdit*>();
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    EXPECT_TRUE(menu->actions().constFirst()->text().startsWith(QString::fromUtf8("&R\u00FCckg\u00E4ngig")));
}

TEST(QtGermanTest, MissingTranslationLeavesQtsOwnTexts)
{
    QTemporaryDir empty;
    EXPECT_FALSE(InstallQtGerman(empty.path()));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:"); // the one installed stays
}

} // namespace
