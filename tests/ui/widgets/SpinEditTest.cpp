/*
 * Tests a number field that keeps what was typed apart from what it is worth. Text goes in either
 * through key events, which pass the field's filter, or directly into the inner editor, which lets
 * a test set text that typing would refuse. Reading the value leaves the text alone; leaving the
 * field or stepping with the arrows may rewrite it. The fixture shows and activates a window
 * first, because clamping hangs on a real change of focus. The remaining tests cover the repeat of
 * a held arrow and the drawing of the frame.
 */
#include "ui/widgets/SpinEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A watch field (901 to 999) and a limit field (50 to 1000) in a shown,
// active window, with an edit field that can take the focus away.
class SpinEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // The arguments are minimum, maximum and starting value. The layout makes the window the
        // parent of the three fields, and so their owner.
        watch = new TSpinEdit(901, 999, 901);
        limit = new TSpinEdit(50, 1000, 100);
        other = new QLineEdit;
        layout->addWidget(watch);
        layout->addWidget(limit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        watch->setFocus();
    }

    // The text cursor and the selection belong to the line editor inside the field, so the tests
    // reach for it there.
    static QLineEdit* Editor(TSpinEdit* field) { return field->findChild<QLineEdit*>(); }

    // Sets the text past the keyboard's filter, so "abc" can be put in although its letters cannot
    // be typed.
    static void Type(TSpinEdit& field, const QString& text) { Editor(&field)->setText(text); }

    // A key press as the keyboard makes it, also for a character outside ASCII.
    static void TypeCharacter(TSpinEdit* field, QChar c)
    {
        // Qt's key codes for letters are those of the capitals: for U+00E4 the key is U+00C4,
        // while the text sent with it stays the small letter.
        const auto key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
    }

    // Leaves the field by the keyboard; that is when its text is clamped.
    void LeaveField(TSpinEdit& field)
    {
        // The field has to have the focus before it can lose it; without this line a field not
        // focused would never see the loss that clamps it.
        field.setFocus(Qt::OtherFocusReason);
        other->setFocus(Qt::TabFocusReason);
    }

    // Asks the style where it draws the arrow instead of assuming a place. The symbols and the
    // frame set here have to agree with the field's own, or the click would miss the button.
    static QPoint ArrowCentre(const TSpinEdit& field, QStyle::SubControl arrow)
    {
        QStyleOptionSpinBox option;
        option.initFrom(&field);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        option.frame = true;
        return field.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &field).center();
    }

    QWidget window;
    TSpinEdit* watch = nullptr;
    TSpinEdit* limit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(SpinEditTest, StartsWithItsValueAsText)
{
    EXPECT_EQ(watch->text(), "901");
    EXPECT_EQ(limit->text(), "100");
    EXPECT_EQ(limit->MinValue(), 50);
    EXPECT_EQ(limit->MaxValue(), 1000);
}

TEST_F(SpinEditTest, TypingTakesDigitsSignsAndDecimalSeparatorOnly)
{
    const QString decimalPoint = QLocale().decimalPoint();
    struct Case {
        QString typed;
        bool taken;
    };
    const Case cases[] = {
        {"7", true}, {"0", true}, {"+", true}, {"-", true}, {decimalPoint, true},
        {"a", false}, {"X", false}, {"$", false}, {" ", false}, {"\u00E4", false}, {"/", false},
    };
    for (const Case& c : cases) {
        // Each case starts from "1" with the cursor behind it, so a character that is taken gives
        // "1" and the character, and a refused one leaves "1".
        Type(*watch, "1");
        Editor(watch)->end(false);
        TypeCharacter(watch, c.typed.front());
        EXPECT_EQ(watch->text(), c.taken ? "1" + c.typed : QString("1")) << c.typed.toStdString();
    }
}

TEST_F(SpinEditTest, EnterChangesNothing)
{
    // Beyond the maximum of 1000 on purpose: if Enter clamped the text, it would show. The cursor
    // is put in the middle because a plain Qt spin box selects its text on Enter.
    Type(*limit, "5000");
    limit->setFocus();
    Editor(limit)->setCursorPosition(2);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(limit, key);
        EXPECT_EQ(limit->text(), "5000");
        EXPECT_FALSE(Editor(limit)->hasSelectedText());
        EXPECT_EQ(Editor(limit)->cursorPosition(), 2);
    }
}

TEST_F(SpinEditTest, ControlKeysEditTheText)
{
    Type(*watch, "950");
    Editor(watch)->end(false);
    QTest::keyClick(watch, Qt::Key_Backspace);
    EXPECT_EQ(watch->text(), "95");
    QTest::keyClick(watch, Qt::Key_Home);
    QTest::keyClick(watch, Qt::Key_Delete);
    EXPECT_EQ(watch->text(), "5");
    QTest::keyClick(watch, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(watch, "42");
    EXPECT_EQ(watch->text(), "42");
    // One undo takes back both digits and the replaced selection together, and so returns to "5"
    // and not to "4".
    QTest::keyClick(watch, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(watch->text(), "5");
}

TEST_F(SpinEditTest, PastedTextStaysAndReadsAsMinimum)
{
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(watch, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(watch, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(watch->text(), "abc");
    // Text that is no number counts as the minimum, but stays as it is even when the focus leaves.
    EXPECT_EQ(watch->Value(), 901);
    LeaveField(*watch);
    EXPECT_EQ(watch->text(), "abc");

    QTest::keyClick(watch, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(watch, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(watch->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
}

TEST_F(SpinEditTest, ReadsTextByTheCellRuleWithoutChangingIt)
{
    const QString decimalPoint = QLocale().decimalPoint();
    struct Case {
        QString text;
        int32_t value;
    };
    // A whole number is read as it stands, even outside 50 to 1000. $3E8 is 3 * 256 + 14 * 16 + 8
    // = 1000. A leading blank is allowed, a trailing one is not. Text that is no whole number, or
    // does not fit 32 bits, gives the minimum of 50. The lowest value is written as a subtraction
    // because 2147483648 is no int literal.
    const Case cases[] = {
        {"950", 950},        {"5000", 5000},     {"-7", -7},       {"+905", 905},
        {" 950", 950},       {"$3E8", 1000},     {"0x3e8", 1000},  {"", 50},
        {"+", 50},           {"-", 50},          {decimalPoint, 50}, {"1" + decimalPoint + "5", 50},
        {"950 ", 50},        {"zwei", 50},       {"2147483647", 2147483647},
        {"2147483648", 50},  {"-2147483648", -2147483647 - 1}, {"-2147483649", 50},
    };
    for (const Case& c : cases) {
        Type(*limit, c.text);
        EXPECT_EQ(limit->Value(), c.value) << c.text.toStdString();
        EXPECT_EQ(limit->text(), c.text);
    }
}

TEST_F(SpinEditTest, FocusLossClampsWholeNumbersOnly)
{
    struct Case {
        QString text;
        QString after;
    };
    // $10 is 16, below the minimum, and is replaced by a decimal 50. $3E8 is 1000, within the
    // range, and keeps its spelling. 99999999999 does not fit 32 bits, so it counts as no number
    // and stays.
    const Case cases[] = {
        {"5000", "1000"}, {"10", "50"},   {"-3", "50"},     {"2147483647", "1000"},
        {"$10", "50"},    {"$3E8", "$3E8"}, {"75", "75"},   {"", ""},
        {"-", "-"},       {"abc", "abc"}, {"99999999999", "99999999999"},
    };
    for (const Case& c : cases) {
        limit->setFocus();
        Type(*limit, c.text);
        EXPECT_EQ(limit->text(), c.text) << "clamped before the focus left";
        LeaveField(*limit);
        EXPECT_EQ(limit->text(), c.after) << c.text.toStdString();
    }
}

TEST_F(SpinEditTest, ArrowKeysAndButtonsStepByOneWithinTheRange)
{
    struct Case {
        QString text;
        bool up;
        QString after;
    };
    // The step comes first and the clamping after it: 5000 down is 4999 and then 999, not 998.
    // Text without a number starts from the minimum, so "abc" up gives 902. $3A0 is 928 and gives
    // 929. The two extreme values must not wrap round when stepped outwards.
    const Case cases[] = {
        {"950", true, "951"},  {"950", false, "949"},  {"999", true, "999"},
        {"901", false, "901"}, {"abc", true, "902"},   {"", false, "901"},
        {"-", true, "902"},    {"5000", false, "999"}, {"5", true, "901"},
        {"$3A0", true, "929"}, {"2147483647", true, "999"}, {"-2147483648", false, "901"},
    };
    for (const Case& c : cases) {
        Type(*watch, c.text);
        QTest::keyClick(watch, c.up ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(watch->text(), c.after) << "key on " << c.text.toStdString();

        // Set again because the key has already changed the text, and the button must start from
        // the same one.
        Type(*watch, c.text);
        const QStyle::SubControl arrow = c.up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        QTest::mouseClick(watch, Qt::LeftButton, {}, ArrowCentre(*watch, arrow));
        EXPECT_EQ(watch->text(), c.after) << "button on " << c.text.toStdString();
    }
}

TEST_F(SpinEditTest, PageKeysAndWheelDoNotStep)
{
    // The field stands at 100, between 50 and 1000, so a step either way would show.
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown}) {
        QTest::keyClick(limit, key);
        EXPECT_EQ(limit->text(), "100");
    }
    // An angle of 120 is one notch of a usual mouse wheel.
    QWheelEvent wheel(QPointF(5, 5), limit->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(limit, &wheel);
    EXPECT_EQ(limit->text(), "100");
}

TEST_F(SpinEditTest, TabIntoTheFieldSelectsItsWholeText)
{
    other->setFocus();
    // Goes backwards from the edit field to the limit field before it, arriving by Tab and not by
    // a mouse click.
    QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(limit->hasFocus());
    EXPECT_EQ(Editor(limit)->selectedText(), "100");
    QTest::keyClicks(limit, "7");
    EXPECT_EQ(limit->text(), "7");
}

// Timers fire late on a busy machine, never much early: so the test holds
// the arrow until the repeat has started and bounds the count by the time
// that really passed (the figures themselves: spin_repeat_timing).
TEST_F(SpinEditTest, HeldArrowButtonRepeatsAfterADelay)
{
    const QStyle& style = *watch->style();
    EXPECT_EQ(style.styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, watch), 400);
    EXPECT_EQ(style.styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, watch), 100);

    const QPoint up = ArrowCentre(*watch, QStyle::SC_SpinBoxUp);
    QElapsedTimer held;
    QTest::mousePress(watch, Qt::LeftButton, {}, up);
    held.start();
    EXPECT_EQ(watch->text(), "902") << "the press itself steps once";
    QTest::qWait(250);
    // The wait may last longer than asked. The check is made only while fewer than 370 ms have
    // passed, clearly before the repeat at 400 ms.
    if (held.elapsed() < 370) {
        EXPECT_EQ(watch->text(), "902") << "no repeat before the delay";
    }
    QTest::qWait(750);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch->Value() >= 904; }, 5000));
    QTest::mouseRelease(watch, Qt::LeftButton, {}, up);
    const qint64 elapsed = held.elapsed();
    const int steps = watch->Value() - 901;
    // Two steps for the press and the first repeat, then one for every 90 ms after 370 ms. The
    // figures lie a little under 400 and 100 to allow for early timers. After 1000 ms at most 2 +
    // 630 / 90 = 9 steps are accepted.
    EXPECT_LE(steps, 2 + (elapsed - 370) / 90) << elapsed << " ms";
    QTest::qWait(300);
    EXPECT_EQ(watch->Value() - 901, steps) << "released arrows stop";
}

} // namespace

namespace {

// The frame of a spin field fills its height: the outline stands in its
// first and its last row, as an edit field's does.
TEST(SpinEditLook, FrameFillsTheFieldsHeight)
{
    QWidget window;
    TSpinEdit spin(901, 999, 901, &window);
    QLineEdit edit(&window);
    // Both fields have the same size, so that row 21 is the last one in each. Column 20 keeps
    // clear of the corners and of the arrows.
    spin.setGeometry(0, 0, 71, 22);
    edit.setGeometry(0, 30, 71, 22);
    const QImage spinImage = spin.grab().toImage();
    const QImage editImage = edit.grab().toImage();
    for (const int y : {0, 1, 20, 21})
        EXPECT_EQ(spinImage.pixel(20, y), editImage.pixel(20, y)) << "row " << y;
}

} // namespace
