// The view settings: zoom steps and their bounds, where a window goes to
// lie wholly on its screen, and the start options that set them.
#include "QtPrinters.h"

#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/ScreenFit.h"
#include "ui/frame/StartOptions.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>

namespace {

// The 25 % steps form a fixed grid, and a zoom between two of its points goes to the nearest one
// in the step's direction: 130 goes in to 150 and out to 125. At 300 and 100 a further step leaves
// the value as it is.
TEST(AnsichtTest, ZoomStepsStayWithinOneToThreeHundredPercent)
{
    // The step is held as a pointer to a member function, so that one loop runs ZoomIn, ZoomOut
    // and ResetZoom alike.
    struct {
        int start;
        void (TAnsicht::*step)();
        int expected;
    } const cases[] = {
        {100, &TAnsicht::ZoomIn, 125},    {125, &TAnsicht::ZoomIn, 150},  {130, &TAnsicht::ZoomIn, 150},
        {275, &TAnsicht::ZoomIn, 300},    {300, &TAnsicht::ZoomIn, 300},  {300, &TAnsicht::ZoomOut, 275},
        {130, &TAnsicht::ZoomOut, 125},   {125, &TAnsicht::ZoomOut, 100}, {100, &TAnsicht::ZoomOut, 100},
        {250, &TAnsicht::ResetZoom, 100},
    };
    for (const auto& c : cases) {
        TAnsicht ansicht;
        // SetZoom keeps 130 as given. Were it rounded to 125 here, the step out would end at 100
        // and not at the expected 125.
        ansicht.SetZoom(c.start);
        (ansicht.*c.step)();
        EXPECT_EQ(ansicht.Zoom(), c.expected) << "from " << c.start;
    }
    TAnsicht ansicht;
    // A value outside the range is clamped to the nearer bound, not refused: 900 becomes 300 and
    // 20 becomes 100.
    ansicht.SetZoom(900);
    EXPECT_EQ(ansicht.Zoom(), 300);
    ansicht.SetZoom(20);
    EXPECT_EQ(ansicht.Zoom(), 100);
}

// Relies on a new TAnsicht starting at 100 % in the look Hell, since the first two calls are meant
// to change nothing.
TEST(AnsichtTest, ReportsOnlyRealChanges)
{
    TAnsicht ansicht;
    QSignalSpy zoomChanged(&ansicht, &TAnsicht::ZoomChanged);
    QSignalSpy lookChanged(&ansicht, &TAnsicht::LookChanged);
    // Already at the lower bound, so this step has no effect and must not emit ZoomChanged.
    ansicht.ZoomOut();
    ansicht.SetLook(TLook::Hell);
    EXPECT_EQ(zoomChanged.count() + lookChanged.count(), 0);
    ansicht.ZoomIn();
    EXPECT_EQ(zoomChanged.count(), 1);
    EXPECT_EQ(lookChanged.count(), 0);
    ansicht.SetLook(TLook::Dunkel);
    EXPECT_EQ(lookChanged.count(), 1);
    // 125 / 100 is exact in binary floating point, so comparing for equality is sound here.
    EXPECT_EQ(ansicht.Factor(), 1.25);
    EXPECT_EQ(ansicht.Look(), TLook::Dunkel);
}

// A frame moves by its overhang and no further. For the second case the right edge is 256 + 1186 =
// 1442, which is 162 past 1280, so x becomes 94; the bottom is 252 + 854 = 1106, 82 past 1024, so
// y becomes 170. Where the frame is larger than the screen the left or top edge wins, and each
// axis is settled by itself.
TEST(AnsichtTest, WindowsMoveJustEnoughToLieOnTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    struct {
        const char* name;
        QRect frame;
        QPoint expected;
    } const cases[] = {
        {"fits", {256, 252, 595, 429}, {256, 252}},
        {"off the right and the bottom", {256, 252, 1186, 854}, {94, 170}},
        {"off the left and the top", {-30, -5, 400, 300}, {0, 0}},
        {"wider than the screen", {256, 252, 1500, 400}, {0, 252}},
        {"larger than the screen", {256, 252, 1500, 1100}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FittedPlace(c.frame, screen), c.expected) << c.name;
    EXPECT_EQ(FittedPlace({1500, 100, 400, 300}, {1280, 0, 1920, 1080}), QPoint(1500, 100))
        << "a second screen to the right";
    // This screen ends at x = 1280 + 1920 = 3200 and y = 1080, so the place is 3200 - 400 = 2800
    // and 1080 - 300 = 780. The screen's own origin has to enter the sum.
    EXPECT_EQ(FittedPlace({3000, 900, 400, 300}, {1280, 0, 1920, 1080}), QPoint(2800, 780));
}

TEST(AnsichtTest, ScalesDesignedLengthsToWholePixels)
{
    EXPECT_EQ(Scaled(QRect(8, 8, 137, 409), 1.0), QRect(8, 8, 137, 409));
    EXPECT_EQ(Scaled(QRect(8, 8, 137, 409), 2.0), QRect(16, 16, 274, 818));
    EXPECT_EQ(Scaled(QRect(160, 128, 23, 22), 1.25), QRect(200, 160, 29, 28)); // 28.75 and 27.5 round up
    // Rounding goes to the nearest pixel, not always up: 1034.25 becomes 1034 and 743.75 becomes
    // 744.
    EXPECT_EQ(Scaled(QSize(591, 425), 1.75), QSize(1034, 744));
}

TEST(StartOptionsTest, SetTheZoomTheLookTheBoardBarTheProgramFileAndTheTask)
{
    // The last two members have defaults, so that rows without a task file or the board bar can
    // leave them out.
    struct {
        QStringList arguments;
        int zoom;
        TLook look;
        const char* programFile;
        const char* aufgabe = "";
        bool tafel = false;
    } const cases[] = {
        {{}, 100, TLook::Hell, ""},
        {{"--zoom", "200"}, 200, TLook::Hell, ""},
        {{"--zoom=150", "--dunkel", "summe.asm"}, 150, TLook::Dunkel, "summe.asm"},
        {{"summe.asm", "--kontrast"}, 100, TLook::HoherKontrast, "summe.asm"},
        {{"--zoom", "130"}, 130, TLook::Hell, ""},
        {{"--aufgabe", "summe.aufgabe"}, 100, TLook::Hell, "", "summe.aufgabe"},
        {{"--aufgabe=T.aufgabe", "summe.asm", "--zoom", "200"}, 200, TLook::Hell, "summe.asm", "T.aufgabe"},
        {{"--tafel"}, 100, TLook::Hell, "", "", true},
        {{"--zoom", "200", "--tafel", "summe.asm"}, 200, TLook::Hell, "summe.asm", "", true},
    };
    for (const auto& c : cases) {
        TAnsicht ansicht;
        TStartFiles files;
        // The list begins with the program's name, as a real command line does. A result of
        // std::nullopt means that there is no message and the settings have been applied.
        EXPECT_EQ(ReadStartOptions(QStringList{"Kelvaro"} + c.arguments, ansicht, files), std::nullopt)
            << c.arguments.join(' ').toStdString();
        EXPECT_EQ(ansicht.Zoom(), c.zoom) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(ansicht.Look(), c.look) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(ansicht.HasTafelleiste(), c.tafel) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(files.program, c.programFile);
        EXPECT_EQ(files.aufgabe, c.aufgabe);
    }
}

// The desktop entry's command lines: "Kelvaro %f" starts as designed, the
// projector's action with 200 % and the board bar.
TEST(StartOptionsTest, TheDesktopEntrysProjectorActionShowsTheBoardBar)
{
    // The macro has to expand to a string literal, because QStringLiteral takes nothing else.
    QFile entry(QStringLiteral(KELVARO_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, QStringList> commands; // by group: the arguments of its Exec line
    QString group;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        // The group line is kept with its brackets, which is why the cases below look up "[Desktop
        // Entry]" in full. The filter on the Exec line drops arguments that begin with %, such as
        // %f, which a launcher replaces before the program sees them. The program's name stays in
        // front, where ReadStartOptions expects it.
        if (line.startsWith(u'['))
            group = line;
        else if (line.startsWith(QStringLiteral("Exec=")))
            commands[group] =
                line.mid(5).split(u' ', Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^[^%]")));
    }
    const struct {
        const char* group;
        int zoom;
        bool tafel;
    } cases[] = {
        {"[Desktop Entry]", 100, false},
        {"[Desktop Action Beamer]", 200, true},
        {"[Desktop Action Dunkel]", 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // Checked first because operator[] would insert an empty list for a missing group, and the
        // test would then read a command line that the entry does not have.
        ASSERT_TRUE(commands.contains(QString::fromUtf8(c.group)));
        TAnsicht ansicht;
        TStartFiles files;
        EXPECT_EQ(ReadStartOptions(commands[QString::fromUtf8(c.group)], ansicht, files), std::nullopt);
        EXPECT_EQ(ansicht.Zoom(), c.zoom);
        EXPECT_EQ(ansicht.HasTafelleiste(), c.tafel);
    }
}

// Several rows put a valid option before the faulty one, such as --tafel before --zoom 99. They
// pass only if nothing is applied until the whole line has been accepted.
TEST(StartOptionsTest, WrongArgumentsAreNamedAndChangeNothing)
{
    struct {
        QStringList arguments;
        const char* message;
    } const cases[] = {
        {{"--zoom", "400"}, "--zoom takes a percentage from 100 to 300, not '400'"},
        {{"--zoom", "99"}, "--zoom takes a percentage from 100 to 300, not '99'"},
        {{"--zoom", "groß", "--dunkel"}, "--zoom takes a percentage from 100 to 300, not 'groß'"},
        {{"--zoom"}, "--zoom needs a percentage from 100 to 300"},
        {{"--hell"}, "unknown option --hell"},
        {{"a.asm", "b.asm"}, "one PROGRAM.asm at most, not 'b.asm'"},
        {{"--dunkel", "--kontrast"}, "--dunkel does not go with --kontrast"},
        {{"summe.asm", "--aufgabe"}, "--aufgabe needs a task file"},
        {{"--aufgabe", "a.aufgabe", "b.asm", "c.asm"}, "one PROGRAM.asm at most, not 'c.asm'"},
        {{"--tafel", "--zoom", "99"}, "--zoom takes a percentage from 100 to 300, not '99'"},
    };
    for (const auto& c : cases) {
        TAnsicht ansicht;
        TStartFiles files;
        EXPECT_EQ(ReadStartOptions(QStringList{"Kelvaro"} + c.arguments, ansicht, files), QString::fromUtf8(c.message));
        EXPECT_EQ(ansicht.Zoom(), 100);
        EXPECT_EQ(ansicht.Look(), TLook::Hell);
        EXPECT_FALSE(ansicht.HasTafelleiste());
        EXPECT_EQ(files.program, "");
        EXPECT_EQ(files.aufgabe, "");
    }
}

} // namespace
