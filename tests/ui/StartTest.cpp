// What the main window leaves unmade at its start, and that each such part,
// once something needs it, is made and ends as it would have had it been
// made at the start.
#include "FormFixture.h"

#include <QFileDialog>

namespace {

struct TDialogCase {
    const char* menu;
    const char* item;
    const char* dialog;
    const char* title;
};

constexpr TDialogCase kDialogCases[] = {
    {"DateiMenu", "OeffnenAction", "OpenDialog", "Assemblerprogramm laden"},
    {"DateiMenu", "SpeichernAction", "SaveDialog", "Assemblerprogramm sichern"},
    {"DateiMenu", "ProtokollExportierenAction", "ExportDialog", "Protokoll exportieren"},
    {"DateiMenu", "AlsPdfSpeichernAction", "PdfDialog", "Als PDF speichern"},
    {"AufgabeMenu", "AufgabeOeffnenAction", "AufgabeDialog", "Aufgabe öffnen"},
};

TEST_F(FormTest, EachFileDialogIsMadeWhenFirstOpenedAndThenKept)
{
    EXPECT_TRUE(form_->findChildren<QFileDialog*>().isEmpty()) << "no dialog before one is opened";
    for (const TDialogCase& c : kDialogCases) {
        SCOPED_TRACE(c.dialog);
        const qsizetype before = form_->findChildren<QFileDialog*>().size();
        TModalAnswers().FileNames({QString()}).While([&] { Choose(c.menu, c.item); });
        auto* dialog = form_->findChild<QFileDialog*>(QLatin1String(c.dialog));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(form_->findChildren<QFileDialog*>().size(), before + 1) << "only the opened dialog is made";
        TModalAnswers().FileNames({QString()}).While([&] { Choose(c.menu, c.item); });
        EXPECT_EQ(form_->findChild<QFileDialog*>(QLatin1String(c.dialog)), dialog) << "opened again, the same one";
    }
}

} // namespace
