// What the main window leaves unmade at its start, and that each such part,
// once something needs it, is made and ends as it would have had it been
// made at the start.
#include "FormFixture.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/widgets/SpeedButton.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>

#include <functional>
#include <memory>

namespace {

// One way to a file dialog: menu and item are what Choose gets, dialog is the object name the made
// QFileDialog is looked up by, and title is UTF-8 text, decoded before it is compared so that the
// "ö" in "Aufgabe öffnen" matches.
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
        // Counted anew in each pass, because the dialogs of earlier passes stay children of the
        // window: the first case goes from 0 to 1, the last from 4 to 5.
        const qsizetype before = form_->findChildren<QFileDialog*>().size();
        TModalAnswers().FileNames({QString()}).While([&] { Choose(c.menu, c.item); });
        auto* dialog = form_->findChild<QFileDialog*>(QLatin1String(c.dialog));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(form_->findChildren<QFileDialog*>().size(), before + 1) << "only the opened dialog is made";
        TModalAnswers().FileNames({QString()}).While([&] { Choose(c.menu, c.item); });
        // The same pointer shows that the second opening found the dialog of the first and did not
        // make another under the same name.
        EXPECT_EQ(form_->findChild<QFileDialog*>(QLatin1String(c.dialog)), dialog) << "opened again, the same one";
    }
}

// Two main windows side by side, as start-up makes them: one is handed
// its info window, made right after it, the other only how to make it.
class TTwoWindows {
public:
    TTwoWindows()
    {
        handed_.SetInfoForm(&handedInfo_);
        // The maker counts its calls, keeps ownership in madeInfo_ and gives out only a plain
        // pointer. A second call would destroy the first info window while replacing it, so made_
        // has to stay at 1.
        onDemand_.SetInfoForm([this] {
            ++made_;
            madeInfo_ = std::make_unique<TInfoForm>();
            return madeInfo_.get();
        });
        handed_.show();
        onDemand_.show();
    }

    int Made() const { return made_; }

    // The same to both main windows.
    void ToBoth(const std::function<void(TAssemblerForm&)>& action)
    {
        action(handed_);
        action(onDemand_);
        // Delivers what the action has posted to either window, so that ExpectAlike compares
        // settled states.
        QCoreApplication::processEvents();
    }

    void ExpectAlike() const
    {
        // Ends only this method when no info window was made, as the lines below dereference it;
        // the calling test goes on.
        ASSERT_NE(madeInfo_, nullptr);
        EXPECT_EQ(madeInfo_->isVisible(), handedInfo_.isVisible());
        EXPECT_EQ(madeInfo_->geometry(), handedInfo_.geometry());
        EXPECT_EQ(madeInfo_->font(), handedInfo_.font());
        EXPECT_EQ(madeInfo_->palette(), handedInfo_.palette());
        // A label can carry a palette and font of its own, which the comparison of the windows'
        // would not show.
        EXPECT_EQ(madeInfo_->Label18->palette(), handedInfo_.Label18->palette()) << "the web address";
        EXPECT_EQ(madeInfo_->Label18->font(), handedInfo_.Label18->font());
        EXPECT_EQ(madeInfo_->Label13->geometry(), handedInfo_.Label13->geometry());
    }

private:
    // Members are destroyed in reverse order, so both info windows go before the main windows that
    // were told of them.
    TAssemblerForm handed_;
    TAssemblerForm onDemand_;
    TInfoForm handedInfo_;
    std::unique_ptr<TInfoForm> madeInfo_;
    int made_ = 0;
};

void ClickInfoButton(TAssemblerForm& form)
{
    form.findChild<TSpeedButton*>(QStringLiteral("InfoSpeedButton"))->click();
}

// std::function lets a plain function such as ClickInfoButton and the lambdas stand in one table.
struct TNeedCase {
    const char* name;
    std::function<void(TAssemblerForm&)> need;
};

const TNeedCase kNeedCases[] = {
    {"the info button", ClickInfoButton},
    {"a zoom", [](TAssemblerForm& form) { form.Ansicht().SetZoom(200); }},
    {"a zoom there and back",
     [](TAssemblerForm& form) {
         // The zoom ends where it began, yet the info window must have been made once on the way
         // and must look like the one that went through both changes.
         form.Ansicht().SetZoom(300);
         form.Ansicht().ResetZoom();
     }},
    {"the dark look", [](TAssemblerForm& form) { form.Ansicht().SetLook(TLook::Dunkel); }},
    {"a look there and back",
     [](TAssemblerForm& form) {
         form.Ansicht().SetLook(TLook::HoherKontrast);
         form.Ansicht().SetLook(TLook::Hell);
     }},
};

TEST(InfoFormOnDemandTest, IsMadeOnceByWhatFirstNeedsItAndEndsAsOneMadeAtTheStart)
{
    for (const TNeedCase& c : kNeedCases) {
        SCOPED_TRACE(c.name);
        // A fresh pair for each case, so that made_ starts at 0 and no zoom or look carries over
        // from the case before.
        TTwoWindows windows;
        EXPECT_EQ(windows.Made(), 0) << "not made by the start";
        windows.ToBoth(c.need);
        EXPECT_EQ(windows.Made(), 1);
        windows.ExpectAlike();
        // Whatever needs it later finds the one made.
        windows.ToBoth([](TAssemblerForm& form) {
            form.Ansicht().SetZoom(150);
            ClickInfoButton(form);
        });
        EXPECT_EQ(windows.Made(), 1);
        windows.ExpectAlike();
    }
}

} // namespace
