// Holds the up arrow of a spin field for two seconds and prints when each
// step came, measured from the press.
#include "ui/widgets/SpinEdit.h"
#include "OffscreenPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <cstdio>
#include <vector>

// Presses the mouse on the field's up arrow, lets the event loop run while it is held, and records
// the time of each text change as a step.
int main(int argc, char** argv)
{
    OffscreenUnlessChosen();
    QApplication app(argc, argv);
    TSpinEdit field(0, 1000, 0);
    field.resize(73, 22);
    field.show();
    if (!QTest::qWaitForWindowExposed(&field))
        return 1;

    // The arrow is no widget of its own, so the style is asked where it draws it.
    QStyleOptionSpinBox option;
    option.initFrom(&field);
    option.subControls = QStyle::SC_All;
    option.frame = true;
    const QPoint up =
        field.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &field).center();

    QElapsedTimer clock;
    std::vector<qint64> steps;
    QObject::connect(field.findChild<QLineEdit*>(), &QLineEdit::textChanged, [&] { steps.push_back(clock.elapsed()); });
    clock.start();
    QTest::mousePress(&field, Qt::LeftButton, {}, up);
    // qWait keeps processing events, so the field's auto-repeat can run; a plain sleep would hold
    // it up.
    QTest::qWait(2000);
    QTest::mouseRelease(&field, Qt::LeftButton, {}, up);

    std::printf("%zu steps in %lld ms of holding\n", steps.size(), static_cast<long long>(clock.elapsed()));
    // The first step has no predecessor, so its gap counts from the press: steps at 2, 302 and 402
    // print +2, +300 and +100.
    for (std::size_t i = 0; i < steps.size(); ++i)
        std::printf("step %2zu at %5lld ms (+%lld)\n", i + 1, static_cast<long long>(steps[i]),
                    static_cast<long long>(i ? steps[i] - steps[i - 1] : steps[i]));
    return 0;
}
