// The error box and the notice box as the pupil sees them.
#include "FormFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>

namespace {

// The columns left and right of the darkest pixels (the text) in the rows
// of the box's text.
std::pair<int, int> TextMargins(QMessageBox& box)
{
    // The label's geometry is relative to the box, so its rows can index the grabbed image
    // directly as long as one image pixel stands for one widget pixel.
    const QImage image = box.grab().toImage();
    const QRect rows = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->geometry();
    int first = image.width(), last = -1;
    for (int y = rows.top(); y <= rows.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // Both values count free columns: in an image 200 wide with text in columns 20 to 179, first
    // is 20 and 200 - 1 - 179 is 20 as well, so the text is centred.
    return {first, image.width() - 1 - last};
}

TEST_F(FormTest, BoxesShowTheirTextWithPlainButtons)
{
    // DIV 0 with the operand 0 makes the run fail, and XYZ is no command, so the check objects to
    // it.
    const struct {
        const char* name;
        QStringList program;
        const char* button;
        bool centred; // a box without icon
    } cases[] = {
        {"ErrorBox", {"DIV 0", "0"}, "AblaufButton", false},
        {"NoticeBox", {"XYZ"}, "CheckButton", true},
    };
    for (const auto& c : cases) {
        Click("ResetButton");
        TypeProgram(c.program);
        bool looked = false;
        TModalAnswers answers;
        // Set up ahead of the click, because the box is modal and has to be examined while it is
        // open. A failing ASSERT leaves just the lambda; looked then stays false and the check
        // after the click fails too.
        answers.OnBox([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            looked = true;
            for (QAbstractButton* button : box->buttons())
                EXPECT_TRUE(button->icon().isNull()) << c.name << " " << button->text().toStdString();
            if (c.centred) {
                const auto [left, right] = TextMargins(*box);
                EXPECT_LE(std::abs(left - right), 2) << c.name << ": " << left << " left, " << right << " right";
            }
        });
        answers.While([&] { Click(c.button); });
        EXPECT_TRUE(looked) << c.name;
    }
}

} // namespace
