// Every text of both windows readable in each look: its colour against its
// background reaches the contrast ratio of 4.5 : 1 (WCAG 2, level AA).
#include "FormFixture.h"

#include "model/table/Editing.h"
#include "task/Pruefung.h"
#include "ui/protokoll/AblaufListView.h"
#include "ui/aufgabe/ErgebnisModel.h"
#include "ui/ansicht/Looks.h"
#include "ui/prozessor/BauteilFeld.h"
#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"
#include "ui/widgets/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QAction>
#include <QScrollBar>
#include <QStyleOption>
#include <QTableView>
#include <QToolTip>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Yields 0 for black and 1 for white, as the three weights add up to 1. Green counts most, so
// equal channel values in different colours give very different luminances.
double RelativeLuminance(const QColor& colour)
{
    // Undoes the sRGB transfer curve, because luminance adds up only in linear light. For the
    // channel 0x76, 118 / 255 is about 0.463 and the result about 0.181. Channels up to 10 take
    // the straight part of the curve.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Colours held in another model, such as HSV, are converted first, so that the channels read
    // below are those of RGB.
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

// The lighter colour goes on top whichever argument it is, so swapping text and background changes
// nothing and the result lies between 1 and 21. The added 0.05 also keeps the divisor above zero
// for black.
double ContrastRatio(const QColor& text, const QColor& background)
{
    const double a = RelativeLuminance(text);
    const double b = RelativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Black on white gives 1.05 / 0.05 = 21. The grey 0x76 has a luminance of about 0.181, so against
// white it gives 1.05 / 0.231, about 4.54, just over the limit used below.
TEST(ContrastRatioTest, FollowsTheWcagFormula)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::white), 1.0);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

// One pair to be measured; what names it in the failure message and in the printed list.
struct TTextOnGround {
    const char* what;
    QColor text;
    QColor ground;
};

// Runs on the form that FormTest sets up, once for each look. The helpers read colours at the
// moment of the call, so a test has to set its look before it calls them.
class LookContrastTest : public FormTest, public testing::WithParamInterface<TLook> {
protected:
    // The group matters for selections: a widget without the focus paints with the Inactive
    // colours, which a look may set differently from the Active ones.
    static TTextOnGround Role(const char* what, const QWidget& widget, QPalette::ColorRole text,
                              QPalette::ColorRole ground, QPalette::ColorGroup group = QPalette::Active)
    {
        const QPalette& palette = widget.palette();
        return {what, palette.color(group, text), palette.color(group, ground)};
    }

    // The text of a content cell that bears a stepping mark.
    TTextOnGround Mark(const char* what, int modelRow) const
    {
        // Both colours come from the model and not from the palette, since a mark replaces the
        // cell's usual colours. Without a prior SetMarken there would be no mark to measure.
        const QModelIndex cell = Control<TPrgStringGrid>("PrgStringGrid")->model()->index(modelRow, 1);
        return {what, cell.data(Qt::ForegroundRole).value<QColor>(), cell.data(Qt::BackgroundRole).value<QColor>()};
    }

    std::vector<TTextOnGround> Texts() const
    {
        const TPrgStringGrid& grid = *Control<TPrgStringGrid>("PrgStringGrid");
        const TAblaufListView& list = *Control<TAblaufListView>("AblaufListView");
        // The address column has a ground of its own from the model, while its text keeps the
        // grid's palette colour. Its entry below therefore mixes the two sources.
        const QColor addressColumn =
            grid.model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        return {
            Role("window", *form_->centralWidget(), QPalette::WindowText, QPalette::Window),
            Role("label", *Control<QLabel>("Label1"), QPalette::WindowText, QPalette::Window),
            Role("check box", *Control<QCheckBox>("BegrenzerCheckBox"), QPalette::WindowText, QPalette::Window),
            Role("push button", *Control<QPushButton>("AblaufButton"), QPalette::ButtonText, QPalette::Button),
            Role("menu bar", *form_->menuBar(), QPalette::WindowText, QPalette::Window),
            Role("table cell", grid, QPalette::Text, QPalette::Base),
            {"address column", grid.palette().color(QPalette::Text), addressColumn},
            Role("table header", *grid.horizontalHeader(), QPalette::ButtonText, QPalette::Button),
            Role("table selection", grid, QPalette::HighlightedText, QPalette::Highlight),
            Role("table selection, unfocused", grid, QPalette::HighlightedText, QPalette::Highlight,
                 QPalette::Inactive),
            Role("protocol", list, QPalette::Text, QPalette::Base),
            Role("protocol header", *list.header(), QPalette::ButtonText, QPalette::Button),
            Role("protocol selection", list, QPalette::HighlightedText, QPalette::Highlight),
            Role("spin field", *Control<TSpinEdit>("EndlosSpinEdit"), QPalette::Text, QPalette::Base),
            Mark("mark of the next command", 0),
            Mark("mark of the cell just written", 1),
            Mark("mark of the chosen step", 2),
            Mark("mark of a failed cell", 3),
            Role("info text", *info_->Label3, QPalette::WindowText, QPalette::Window),
            Role("info web address", *info_->Label18, QPalette::WindowText, QPalette::Window),
            {"tooltip", QToolTip::palette().color(QPalette::ToolTipText),
             QToolTip::palette().color(QPalette::ToolTipBase)},
            {"boxes", QApplication::palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Window)},
            {"box buttons", QApplication::palette().color(QPalette::ButtonText),
             QApplication::palette().color(QPalette::Button)},
        };
    }
};

TEST_P(LookContrastTest, EveryTextStandsOutFromItsGround)
{
    form_->Ansicht().SetLook(GetParam());
    // The four marks of a run on the cells 900 to 903.
    auto* model = static_cast<TPrgTableModel*>(Control<TPrgStringGrid>("PrgStringGrid")->model());
    // The marks count cells from 1 while Mark takes model rows from 0: befehl = 1 is row 0 and
    // fehler = 4 is row 3. Changing one side means changing the other.
    model->SetMarken({.befehl = 1, .geschrieben = 2, .gewaehlt = 3, .fehler = 4});
    for (const TTextOnGround& text : Texts()) {
        EXPECT_GE(ContrastRatio(text.text, text.ground), 4.5)
            << text.what << ": " << text.text.name().toStdString() << " on " << text.ground.name().toStdString();
        // Setting this environment variable prints the measured ratios, passing ones included,
        // which helps when choosing new colours.
        if (std::getenv("KELVARO_PRINT_CONTRAST"))
            std::printf("%-28s %s on %s  %5.2f : 1\n", text.what, qPrintable(text.text.name()),
                        qPrintable(text.ground.name()), ContrastRatio(text.text, text.ground));
    }
}

// The two cases differ only in the AC they want, 5 and 6, so one program cannot meet both and the
// table has to show more than one kind of verdict.
TEST_P(LookContrastTest, VerdictsOfACheckStandOutFromTheResultTable)
{
    form_->Ansicht().SetLook(GetParam());
    TPrgTable table;
    LabelAddresses(table);
    table.SetCell(1, 1, "MOV 0");
    table.SetCell(1, 2, "5");
    TAufgabenPruefung pruefung;
    pruefung.Oeffnen(AufgabeAusText("titel = \"t\"\n[[fall]]\nnachher = { AC = 5 }\n"
                                    "[[fall]]\nnachher = { AC = 6 }\n",
                                    "t.aufgabe"));
    // The check runs before the model's Sync, so that the rows read below carry its verdicts.
    pruefung.Pruefen(table);
    TErgebnisModel model(pruefung);
    model.Sync();
    ASSERT_EQ(model.rowCount(), 2);
    // The model is local and not attached to the window's view. The text colour comes from the
    // model and the ground from the real view, the pair a user would see together.
    const QColor ground = Control<QTableView>("ErgebnisView")->palette().color(QPalette::Base);
    EXPECT_EQ(ground, QApplication::palette().color(QPalette::Base)) << "the task window in the look";
    for (int row : {0, 1}) {
        const QColor text = model.index(row, 1).data(Qt::ForegroundRole).value<QBrush>().color();
        EXPECT_GE(ContrastRatio(text, ground), 4.5)
            << model.index(row, 1).data().toString().toStdString() << ": " << text.name().toStdString()
            << " on " << ground.name().toStdString();
    }
}

// A guess's verdict, right in green and wrong in red, on the status line's
// ground; a look chosen after the verdict was shown colours it anew.
TEST_P(LookContrastTest, VerdictsOfAGuessStandOutFromTheStatusLine)
{
    // The guess after one step is the next address, 902, and then the value 4. MOV 0 with the
    // operand 5 leaves 5, so the first answer is right and the second wrong, and both verdict
    // colours appear.
    TypeProgram({"MOV 0", "5"});
    Control<QAction>("VorhersageAction")->trigger();
    Key(Qt::Key_F8);
    Type("902");
    Key(Qt::Key_Tab);
    Type("4");
    Key(Qt::Key_Return);
    // Set only after the guess has been judged: the label's text already holds colours of the
    // starting look and has to be rewritten.
    form_->Ansicht().SetLook(GetParam());
    const QLabel& verdict = *Control<QLabel>("VorhersageErgebnisLabel");
    const QColor ground = verdict.palette().color(QPalette::Window);
    std::vector<QColor> colours;
    // The label holds rich text with its colours written into it, so they are read from the markup
    // and not from the palette. The pattern expects lower-case hex digits, as QColor::name()
    // writes them.
    static const QRegularExpression kColour(QStringLiteral("color:(#[0-9a-f]{6})"));
    for (const QRegularExpressionMatch& match : kColour.globalMatch(verdict.text()))
        colours.emplace_back(match.captured(1));
    const TLookColours look = LookColours(GetParam());
    // Compares count and order as well as the colours, right before wrong. It also stops the test
    // when no colour was found, where the loop below would pass without checking anything.
    ASSERT_EQ(colours, (std::vector<QColor>{look.bestanden, look.nichtBestanden})) << verdict.text().toStdString();
    for (const QColor& colour : colours)
        EXPECT_GE(ContrastRatio(colour, ground), 4.5)
            << colour.name().toStdString() << " on " << ground.name().toStdString();
}

// A colour in CIELAB (D65), where distance follows what the eye tells apart.
std::array<double, 3> Lab(const QColor& colour)
{
    // The threshold differs from the one in RelativeLuminance, but no 8-bit channel falls between
    // them: 10 / 255 is 0.0392, below both, and 11 / 255 is 0.0431, above both.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    const double r = linear(rgb.red()), g = linear(rgb.green()), b = linear(rgb.blue());
    // Near black the cube root is too steep and a straight line takes over. Both parts give about
    // 0.207 at 0.008856, so there is no jump between them.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    // Dividing by the white point brings white to about 1 in x, y and z, which makes its lightness
    // 100 and its two colour axes about 0.
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

// The CIE76 colour difference; from about 25 on two grounds are plainly different.
double ColourDifference(const QColor& a, const QColor& b)
{
    // The plain distance between the two points: black and white, for instance, lie about 100
    // apart.
    const std::array<double, 3> p = Lab(a), q = Lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Each mark and the current cell's selection can be told apart.
TEST_P(LookContrastTest, EachMarkHasAColourOfItsOwn)
{
    form_->Ansicht().SetLook(GetParam());
    // Read after SetLook, since it stands for the look in force at that time.
    const TLookColours& look = CurrentLookColours();
    const QPalette& palette = Control<TPrgStringGrid>("PrgStringGrid")->palette();
    const std::pair<const char*, QColor> grounds[] = {
        {"next command", look.befehl.ground},
        {"written cell", look.geschrieben.ground},
        {"chosen step", look.gewaehlt.ground},
        {"failed cell", look.fehler.ground},
        {"selection", palette.color(QPalette::Active, QPalette::Highlight)},
        {"selection, unfocused", palette.color(QPalette::Inactive, QPalette::Highlight)},
    };
    // Starting at i + 1 compares each pair once and no ground with itself.
    for (std::size_t i = 0; i < std::size(grounds); ++i)
        for (std::size_t j = i + 1; j < std::size(grounds); ++j) {
            // Skipped only when the two selection colours are identical. If a look gives the
            // unfocused selection a different colour, that one has to be plainly different as
            // well.
            if (grounds[i].second == grounds[j].second && std::string(grounds[i].first).starts_with("selection")
                && std::string(grounds[j].first).starts_with("selection"))
                continue; // the selection may keep its colour without the focus
            EXPECT_GE(ColourDifference(grounds[i].second, grounds[j].second), 25.0)
                << grounds[i].first << " " << grounds[i].second.name().toStdString() << " and " << grounds[j].first
                << " " << grounds[j].second.name().toStdString();
        }
}

// The processor view's parts, lit and unlit: each caption and value on its
// ground, and a lit unit's frame and a lit bus's line as a graphic (3 : 1)
// on the window's ground.
TEST_P(LookContrastTest, TheProcessorViewsPartsStandOutFromTheirGround)
{
    form_->Ansicht().SetLook(GetParam());
    // Opens the processor view, which has to happen before its parts are looked up.
    Key(Qt::Key_R, Qt::ControlModifier);
    const auto* prozessor = Control<QWidget>("ProzessorForm");
    const QColor accent = CurrentLookColours().link;
    const QList<TBauteilFeld*> felder = prozessor->findChildren<TBauteilFeld*>();
    // Without any parts the loop below would pass having checked nothing.
    ASSERT_FALSE(felder.empty());
    for (const TBauteilFeld* feld : felder) {
        for (bool lit : {false, true}) {
            // The colours for lit and unlit are worked out directly from the palette, so no
            // program has to run to bring a part into either state.
            const TFeldFarben farben = FeldFarben(feld->palette(), accent, feld->Art(), lit);
            const std::string what = feld->objectName().toStdString() + (lit ? ", lit" : "");
            EXPECT_GE(ContrastRatio(farben.text, farben.ground), 4.5) << what;
            // A bus has its caption on the window's ground and not on its own field, so that pair
            // is measured in addition to the value's.
            if (feld->Art() == TFeldArt::Bus) {
                EXPECT_GE(
                    ContrastRatio(feld->palette().color(QPalette::WindowText), feld->palette().color(QPalette::Window)),
                    4.5)
                    << what << ": caption";
            }
        }
        // Registers are left out, as the accent is measured here only for the frames and lines
        // drawn on the window's ground.
        if (feld->Art() != TFeldArt::Register) {
            EXPECT_GE(ContrastRatio(accent, feld->palette().color(QPalette::Window)), 3.0) << "lit line";
        }
    }
    EXPECT_EQ(prozessor->palette().color(QPalette::Window), form_->palette().color(QPalette::Window))
        << "the view in the look";
}

// A graphic needs 3 : 1 against its ground (WCAG 2, 1.4.11).
TEST_P(LookContrastTest, BreakpointDotStandsOutFromTheAddressColumn)
{
    form_->Ansicht().SetLook(GetParam());
    // These inputs put a breakpoint on the first cell, whose address is row 0 of column 0 in the
    // model.
    PressCell(1);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F5);
    const QModelIndex address = Control<TPrgStringGrid>("PrgStringGrid")->model()->index(0, 0);
    const QImage dot = address.data(Qt::DecorationRole).value<QPixmap>().toImage();
    // With no dot set the decoration would be empty and there would be no pixel to read, so the
    // test stops here.
    ASSERT_FALSE(dot.isNull());
    const QColor ground = address.data(Qt::BackgroundRole).value<QBrush>().color();
    // The centre is sampled because the corners of the image lie outside a round dot.
    EXPECT_GE(ContrastRatio(dot.pixelColor(dot.rect().center()), ground), 3.0);
}

// In the dark and the high-contrast look the table's lines stand out too;
// the light look keeps the style's own.
TEST_P(LookContrastTest, TableLinesInTheLooksColour)
{
    form_->Ansicht().SetLook(GetParam());
    const TPrgStringGrid& grid = *Control<TPrgStringGrid>("PrgStringGrid");
    QStyleOption option;
    option.initFrom(&grid);
    // A style hint is an int, so the colour arrives packed as a QRgb and is unpacked with its
    // alpha. The grid is passed along so that its style can answer for this widget in particular.
    const QColor lines = QColor::fromRgba(QRgb(grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid)));
    // The application's style gets the same option and widget, so any difference could only come
    // from a style of the grid's own.
    if (GetParam() == TLook::Hell) {
        EXPECT_EQ(lines, QColor::fromRgba(QRgb(QApplication::style()->styleHint(QStyle::SH_Table_GridLineColor,
                                                                                 &option, &grid))));
    } else {
        EXPECT_GE(ContrastRatio(lines, grid.palette().color(QPalette::Base)), 3.0) << lines.name().toStdString();
    }
    // The ratio of 3 : 1 would also accept a mid grey; this look asks for pure black.
    if (GetParam() == TLook::HoherKontrast) {
        EXPECT_EQ(lines, QColor(Qt::black));
    }
}

// The handle of a scroll bar where the style draws it.
QRect ScrollHandle(const QScrollBar& bar)
{
    // initFrom fills in only what all widgets share. Range, position and steps are copied by hand,
    // because the style works out the handle's length and place from them: a larger page step, for
    // example, makes a longer handle.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

// Black on white, the table's frame and its scroll bar's handle keep every
// edge: each stands out 3 : 1 from what lies beside it.
TEST_F(FormTest, HighContrastShowsTheTablesFrameAndScrollHandle)
{
    form_->Ansicht().SetLook(TLook::HoherKontrast);
    TypeProgram(QStringList(40, QStringLiteral("0"))); // longer than the view: a handle to scroll it
    TPrgStringGrid& grid = *Control<TPrgStringGrid>("PrgStringGrid");
    const QImage table = grid.grab().toImage();
    const QColor face = form_->centralWidget()->palette().color(QPalette::Window);
    QScrollBar& bar = *grid.verticalScrollBar();
    // With nothing to scroll there would be no handle whose edges could be sampled.
    ASSERT_GT(bar.maximum(), 0) << "the table longer than its view";
    const QImage barImage = bar.grab().toImage();
    const QRect handle = ScrollHandle(bar);
    ASSERT_FALSE(handle.isEmpty());
    // The fill at the centre is what the handle's edges are compared with, while the table's frame
    // is compared with the window around it.
    const QColor handleFill = barImage.pixelColor(handle.center());
    // Each edge is sampled at the middle of its side, away from the corners. QRect's right() and
    // bottom() name the last pixel inside the handle, just as width() - 1 names the last column of
    // the image.
    const struct {
        const char* what;
        QColor edge;
        QColor beside;
    } edges[] = {
        {"frame, left", table.pixelColor(0, table.height() / 2), face},
        {"frame, top", table.pixelColor(table.width() / 2, 0), face},
        {"frame, right", table.pixelColor(table.width() - 1, table.height() / 2), face},
        {"frame, bottom", table.pixelColor(table.width() / 2, table.height() - 1), face},
        {"handle, left", barImage.pixelColor(handle.left(), handle.center().y()), handleFill},
        {"handle, right", barImage.pixelColor(handle.right(), handle.center().y()), handleFill},
        {"handle, bottom", barImage.pixelColor(handle.center().x(), handle.bottom()), handleFill},
    };
    for (const auto& e : edges)
        EXPECT_GE(ContrastRatio(e.edge, e.beside), 3.0)
            << e.what << ": " << e.edge.name().toStdString() << " beside " << e.beside.name().toStdString();
}

TEST_P(LookContrastTest, EachLookHasItsOwnGround)
{
    form_->Ansicht().SetLook(GetParam());
    const QColor face = form_->centralWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(face, info_->palette().color(QPalette::Window)) << "both windows in one look";
    EXPECT_EQ(face, form_->palette().color(QPalette::Button)) << "the window in the button face";
    // Splits dark grounds from light ones: the grey 0x76, at about 0.18, would still count as
    // dark. Only Dunkel may fall below, so the high-contrast look has to have a light ground.
    const bool dark = RelativeLuminance(face) < 0.2;
    EXPECT_EQ(dark, GetParam() == TLook::Dunkel);
}

// Supplies the last part of each test's name. The array is indexed by the enum's value, so a look
// added to TLook or moved within it needs the same change here, or names go wrong or the index
// runs past the end.
std::string LookName(const testing::TestParamInfo<TLook>& info)
{
    const char* const names[] = {"Hell", "Dunkel", "HoherKontrast"};
    return names[int(info.param)];
}

// Runs every TEST_P of this fixture once per look. A new look is not tested until it is listed
// here.
INSTANTIATE_TEST_SUITE_P(Looks, LookContrastTest,
                         testing::Values(TLook::Hell, TLook::Dunkel, TLook::HoherKontrast), LookName);

// The colour is taken before any look is set, so finding it again after Dunkel and Hell shows both
// that Hell is the start and that leaving the dark look restores it.
TEST_F(FormTest, LightLookIsTheStartingOne)
{
    const QColor face = form_->centralWidget()->palette().color(QPalette::Window);
    form_->Ansicht().SetLook(TLook::Dunkel);
    form_->Ansicht().SetLook(TLook::Hell);
    EXPECT_EQ(form_->centralWidget()->palette().color(QPalette::Window), face);
    // The web address has a colour of its own, which must also return when the dark look is left.
    EXPECT_EQ(info_->Label18->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

} // namespace
