// On a projector: the zoom stops where the main window fits its screen, the
// task window stands beside the main window rather than over it, a task
// opens from the command line and closes from the menu, and the file
// dialogs grow with the zoom. Run on screens of 1024 x 768, 1280 x 1024 and
// 1920 x 1080.
#include "FormFixture.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/aufgabe/AufgabeUnit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace {

const char* const kTask = "titel = \"Doppelt\"\n"
                          "text = \"Verdopple 950 nach 951.\"\n"
                          "[[fall]]\nvorher = { 950 = 3 }\nnachher = { 951 = 6 }\n";

const QString kTooLarge = QStringLiteral("größer passt nicht auf diesen Bildschirm");

class ProjectorTest : public FormTest {
protected:
    QString File(const QString& name, const std::string& bytes)
    {
        const QString path = folder_.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }
    QRect Available() const { return form_->screen()->availableGeometry(); }
    QString Message() const { return form_->statusBar()->currentMessage(); }
    TAufgabeForm* AufgabeWindow() const { return Control<TAufgabeForm>("AufgabeForm"); }
    void OpenTask() { form_->OpenStartAufgabe(File(QStringLiteral("doppelt.aufgabe"), kTask)); }
    // What the font of a file dialog is as it opens, after the zoom.
    QFont DialogFontAt(int zoom)
    {
        form_->Ansicht().SetZoom(zoom);
        TModalAnswers().FileNames({QString()}).While([&] { Click("LadenSpeedButton"); });
        return Control<QFileDialog>("OpenDialog")->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->font();
    }

    QTemporaryDir folder_;
};

TEST_F(ProjectorTest, EveryZoomStopsWhereTheWindowFitsItsScreenAndSaysSo)
{
    // As "--zoom 300" asks at start, and as "Vergrößern" steps up to it.
    const auto askFor300 = [this] { form_->Ansicht().SetZoom(300); };
    const auto stepUp = [this] {
        for (int step = 0; step < 9 && Control<QAction>("VergroessernAction")->isEnabled(); ++step)
            Choose("AnsichtMenu", "VergroessernAction");
    };
    for (const auto& zoomIn : {std::function<void()>(askFor300), std::function<void()>(stepUp)}) {
        form_->Ansicht().ResetZoom();
        zoomIn();
        const int zoom = form_->Ansicht().Zoom();
        EXPECT_TRUE(Available().contains(form_->frameGeometry())) << zoom << " %";
        EXPECT_FALSE(Control<QAction>("VergroessernAction")->isEnabled());
        if (zoom == 300)
            continue; // a screen that takes it all
        EXPECT_EQ(Message(), kTooLarge);
        EXPECT_FALSE(Control<QLabel>("StatusZeile")->isVisible()) << "the message in its place";
        // One percent more would not fit: the client area grows as designed,
        // the bars as the font does, the frame's decoration not at all.
        const QSize decoration = form_->frameGeometry().size() - form_->size();
        const QSize bars = form_->size() - form_->centralWidget()->size();
        const double larger = (zoom + 1) / 100.0;
        const QSize next = Scaled(QSize(591, 425), larger) + Scaled(bars, larger * 100 / zoom) + decoration;
        EXPECT_TRUE(next.width() > Available().width() || next.height() > Available().height()) << zoom << " %";
    }
    // The next thing done speaks in the status line again.
    Choose("AnsichtMenu", "VerkleinernAction");
    EXPECT_EQ(Message(), QString());
    EXPECT_TRUE(Control<QAction>("VergroessernAction")->isEnabled());
}

TEST_F(ProjectorTest, TheTaskWindowStandsBesideTheMainWindowAndFollowsTheZoom)
{
    OpenTask();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AufgabeWindow()));
    // A window of its own that goes with the main window, not a tool window
    // that window managers keep above it.
    EXPECT_EQ(AufgabeWindow()->windowType(), Qt::Window);
    EXPECT_EQ(AufgabeWindow()->parentWidget(), form_.get());
    EXPECT_FALSE(AufgabeWindow()->testAttribute(Qt::WA_QuitOnClose));
    for (int zoom : {150, 100, 200}) {
        form_->Ansicht().SetZoom(zoom);
        const QRect main = form_->frameGeometry();
        const QRect task = AufgabeWindow()->frameGeometry();
        EXPECT_TRUE(Available().contains(task)) << zoom << " %";
        EXPECT_TRUE(Available().contains(main)) << zoom << " %";
        // Where the screen has room beside the main window, it covers none of it.
        const bool room = Available().right() - main.right() >= task.width() + 8
            || main.left() - Available().left() >= task.width() + 8;
        if (room) {
            EXPECT_FALSE(task.intersects(main)) << zoom << " %";
        }
        EXPECT_EQ(AufgabeWindow()->size(),
                  Scaled(QSize(430, 420), form_->Ansicht().Factor()).boundedTo(Available().size()))
            << zoom << " %";
    }
}

TEST_F(ProjectorTest, ATaskNamedAtStartOpensBesideAndClosesFromTheMenu)
{
    EXPECT_FALSE(Control<QAction>("AufgabeSchliessenAction")->isEnabled()) << "no task open";
    OpenTask();
    ASSERT_TRUE(AufgabeWindow()->isVisible());
    EXPECT_EQ(AufgabeWindow()->TitelLabel->text(), "Doppelt");
    EXPECT_TRUE(Control<QAction>("PruefenAction")->isEnabled());
    TypeProgram({"MOV 1", "950"});

    Choose("AufgabeMenu", "AufgabeSchliessenAction");
    EXPECT_FALSE(AufgabeWindow()->isVisible());
    EXPECT_FALSE(Control<QAction>("PruefenAction")->isEnabled());
    EXPECT_FALSE(Control<QAction>("AufgabeSchliessenAction")->isEnabled());
    EXPECT_EQ(Cell(1, 1), "MOV 1") << "the table stays";
    EXPECT_EQ(Cell(1, 2), "950");

    TModalAnswers answers;
    answers.While([&] { form_->OpenStartAufgabe(folder_.filePath(QStringLiteral("fehlt.aufgabe"))); });
    ASSERT_EQ(answers.Boxes().size(), 1u) << "a missing task: one error box";
    EXPECT_FALSE(AufgabeWindow()->isVisible());
    EXPECT_FALSE(Control<QAction>("AufgabeSchliessenAction")->isEnabled());
}

TEST_F(ProjectorTest, ThePdfIsOfferedANameAfterTheProgramInItsFolder)
{
    const QString previous = QDir::currentPath();
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    TModalAnswers before;
    before.FileNames({QString()}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
    EXPECT_EQ(before.Proposed(), QStringList{QString()}) << "no program file: no name, as before";

    const QString program = File(QStringLiteral("summe.v2.asm"), "Inhalt\r\nMOV 0\r\n5\r\n");
    TModalAnswers().FileNames({program}).While([&] { Click("LadenSpeedButton"); });
    TModalAnswers after;
    after.FileNames({QString()}).While([&] { Choose("DateiMenu", "AlsPdfSpeichernAction"); });
    EXPECT_EQ(after.Proposed(), QStringList{QDir(folder_.path()).filePath(QStringLiteral("summe.v2-protokoll.pdf"))});
    QDir::setCurrent(previous);
}

TEST_F(ProjectorTest, FileDialogsOpenInTheZoom)
{
    const QFont designed = DialogFontAt(100);
    const QFont zoomed = DialogFontAt(150);
    ASSERT_GT(designed.pointSizeF(), 0);
    EXPECT_DOUBLE_EQ(zoomed.pointSizeF(), designed.pointSizeF() * 1.5);
    EXPECT_EQ(zoomed.family(), designed.family());
    EXPECT_EQ(DialogFontAt(100), designed) << "back at 100 %";
    EXPECT_EQ(designed, QApplication::font(Control<QFileDialog>("OpenDialog"))) << "at 100 % Qt's own";
}

} // namespace
