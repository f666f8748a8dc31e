#include "ui/info/InfoUnit.h"
#include "ui/ansicht/WindowFont.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

namespace {

// The windows are laid out for a text height of 13 px. The real font and
// its stand-in must both keep each caption within its control, and break
// the info texts into the lines the layout gives them.
class WindowFontTest : public testing::TestWithParam<bool> {
protected:
    QFont Font() const { return GetParam() ? WindowFont() : StandInWindowFont(); }
};

TEST_P(WindowFontTest, TextIs13PixelsHigh)
{
    EXPECT_EQ(QFontMetrics(Font()).height(), 13);
}

TEST_P(WindowFontTest, CaptionsFitTheirControls)
{
    struct Case {
        QString caption;
        int room; // the control's width less its frame and a little air
    };
    const Case cases[] = {
        {"Ablauf starten", 89 - 8},  {"Prg-Check", 89 - 8},  {"Ne", 89 - 8},
        {"2 Zeilen einfügen", 105 - 6}, {"2 Zeilen löschen", 105 - 6},
        {"Begrenzer", 73 - 20},      {"aufgelistete", 69},   {"Speicherzellen", 69},
    };
    const QFontMetrics metrics(Font());
    for (const Case& c : cases)
        EXPECT_LE(metrics.horizontalAdvance(c.caption), c.room) << c.caption.toStdString();
}

TEST_P(WindowFontTest, InfoTextsBreakIntoTheirDesignedLines)
{
    const TInfoForm form;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label == form.Label18)
            continue;
        QLabel probe(label->text());
        probe.setFont(Font());
        probe.setWordWrap(label->wordWrap());
        const QString name = label->objectName();
        if (label->wordWrap()) {
            const int designedLines = label->height() / 13;
            EXPECT_EQ(probe.heightForWidth(label->width()), designedLines * 13) << name.toStdString();
        } else {
            EXPECT_LE(label->x() + probe.sizeHint().width(), form.width()) << name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RealAndStandIn, WindowFontTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Window" : "StandIn"; });

TEST(InfoLinkFontTest, Is12Points)
{
    EXPECT_EQ(QFontInfo(InfoLinkFont()).pointSize(), 12);
    EXPECT_EQ(QFontMetrics(InfoLinkFont()).horizontalAdvance(MakerWebAddress()) <= 136, true);
}

TEST(ScaledScreenTest, TakesTheStandInFont)
{
    if (qGuiApp->devicePixelRatio() == 1.0)
        GTEST_SKIP() << "needs a scaled screen, as in widget_tests_scaled";
    EXPECT_EQ(WindowFont(), StandInWindowFont());
}

} // namespace
