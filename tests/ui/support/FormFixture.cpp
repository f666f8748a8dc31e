/*
 * Drives the main window as a user would: clicks and keys go to its real widgets, and results are
 * read back from the widgets and their models. A modal window blocks the call that opened it, so a
 * repeating timer answers it from inside that window's own event loop while the action still runs.
 * Keys follow the current focus, so SetUp and While both wait until the right window is active
 * before a test goes on.
 */
#include "FormFixture.h"

#include "ui/tabelle/PrgStringGrid.h"
#include "ui/tabelle/PrgTableModel.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

TModalAnswers& TModalAnswers::FileNames(QStringList names)
{
    fileNames_ = std::move(names);
    return *this;
}

TModalAnswers& TModalAnswers::OnBox(std::function<void()> look)
{
    look_ = std::move(look);
    return *this;
}

TModalAnswers& TModalAnswers::OnDialog(std::function<void(QWidget*)> answer)
{
    dialog_ = std::move(answer);
    return *this;
}

void TModalAnswers::While(const std::function<void()>& action)
{
    // The action may not return until its dialog closes. The dialog's event loop keeps delivering
    // ticks meanwhile, and the local timer stops them when While returns.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] { Answer(); });
    timer.start();
    // Taken before the action, because a modal window takes the activation over.
    QWidget* active = QApplication::activeWindow();
    action();
    // A window manager gives the activation back when a modal window closes;
    // the test platform has none. The window itself must hold the focus: a
    // window counts as active while a dialog of it has the focus, even a
    // dialog already hidden.
    if (active) {
        EXPECT_TRUE(WaitUntilFocused(active)) << active->objectName().toStdString();
    }
}

bool TModalAnswers::WaitUntilFocused(QWidget* window)
{
    const auto focused = [window] {
        return QGuiApplication::focusWindow() == window->windowHandle() && QApplication::activeWindow() == window;
    };
    if (!focused())
        window->activateWindow();
    // qWaitFor keeps processing events, which the queued activation needs, and gives false when
    // its time runs out.
    return QTest::qWaitFor(focused);
}

void TModalAnswers::Answer()
{
    // The test platform activates a new window by a queued event: answered
    // before that, a hidden dialog would become the active window later.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* focus = QApplication::focusWidget();
    // A tick that comes too early does nothing; the next one, 5 ms later, looks again. The focus
    // must lie inside the modal window, or the keys sent below would miss it.
    if (!modal || !modal->isVisible() || QGuiApplication::focusWindow() != modal->windowHandle()
        || QApplication::activeWindow() != modal || !focus || !modal->isAncestorOf(focus))
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        // Recorded before look_ runs, so the callback already finds this box at the end of
        // Boxes().
        boxes_.push_back({box->windowTitle(), box->text(), box->icon(), buttons, box->geometry()});
        if (look_)
            look_();
        // Read again because look_ may have moved the focus; the box itself takes the key if the
        // focus is no longer inside it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key(closeKey_));
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameEdit, nullptr);
        // An empty field is kept as an empty string; filePath would turn it into the folder's
        // path.
        proposed_ << (nameEdit->text().isEmpty() ? QString() : dialog->directory().filePath(nameEdit->text()));
        // Names are used up in order. When none are left, further file dialogs are cancelled like
        // those given an empty name.
        const QString name = fileNames_.isEmpty() ? QString() : fileNames_.takeFirst();
        if (name.isEmpty()) {
            QTest::keyClick(nameEdit, Qt::Key_Escape);
            return;
        }
        nameEdit->setText(name);
        QTest::keyClick(nameEdit, Qt::Key_Return);
        return;
    }
    if (dialog_)
        dialog_(modal);
}

void FormTest::SetUp()
{
    form_ = std::make_unique<TAssemblerForm>();
    info_ = std::make_unique<TInfoForm>();
    form_->SetInfoForm(info_.get());
    form_->show();
    form_->activateWindow();
    // Key and Type need a focus widget, so no test starts before the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void FormTest::TearDown()
{
    info_.reset();
    form_.reset();
}

const TPrgTable& FormTest::Table() const
{
    // The cast is unchecked: the grid's model must be the TPrgTableModel itself, not a proxy
    // around it.
    return static_cast<const TPrgTableModel*>(Control<TPrgStringGrid>("PrgStringGrid")->model())->Table();
}

int FormTest::ProtokollRows() const
{
    return Control<QAbstractItemView>("AblaufListView")->model()->rowCount();
}

QString FormTest::ProtokollText(int row, int column) const
{
    const QAbstractItemModel* model = Control<QAbstractItemView>("AblaufListView")->model();
    return model->index(row, column).data().toString();
}

QString FormTest::ProtokollCaption(int column) const
{
    const QAbstractItemModel* model = Control<QAbstractItemView>("AblaufListView")->model();
    return model->headerData(column, Qt::Horizontal).toString();
}

void FormTest::PressCell(int row, Qt::MouseButton button)
{
    auto* grid = Control<TPrgStringGrid>("PrgStringGrid");
    // Rows are counted as in the table, header included, while the model leaves out the fixed row:
    // with one fixed row, table row 3 is model row 2.
    const QModelIndex cell = grid->model()->index(row - Table().FixedRows(), 1);
    // A cell outside the visible part has its rectangle outside the viewport, and the click would
    // miss it.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), button, {}, grid->visualRect(cell).center());
}

void FormTest::Key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

void FormTest::Type(const QString& text)
{
    for (QChar character : text) {
        // Looked up for each character, since the first one can open the cell editor, which then
        // has to receive the rest.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // toLatin1 gives 0 for a character outside Latin-1, so the text must stay within that set.
        QTest::keyClick(focus, character.toLatin1());
    }
}

void FormTest::Click(const char* buttonName)
{
    QTest::mouseClick(Control<QWidget>(buttonName), Qt::LeftButton);
}

void FormTest::Choose(const char* menuName, const char* itemName)
{
    QMenuBar* bar = form_->menuBar();
    auto* menu = Control<QMenu>(menuName);
    auto* item = Control<QAction>(itemName);
    ASSERT_TRUE(menu && item);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // The item can only be clicked once the menu is on screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void FormTest::TypeProgram(const QStringList& lines)
{
    PressCell(1);
    // A press on the cell that is already current opens its editor. Escape closes it, so the first
    // line is typed from the table itself.
    Key(Qt::Key_Escape);
    for (const QString& line : lines) {
        Type(line);
        Key(Qt::Key_Down);
    }
}

QString FormTest::FocusedControl() const
{
    // Climbs from the focus widget to the direct child of the central widget, so a cell editor
    // deep inside the grid is reported as PrgStringGrid. The result is empty when nothing there
    // has the focus.
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (widget->parentWidget() == form_->centralWidget())
            return widget->objectName();
    return {};
}

bool FormTest::EditorOpen() const
{
    // Visibility decides, not existence: Qt deletes a closed editor later, so a hidden one may
    // still be found.
    for (const QLineEdit* editor : Control<TPrgStringGrid>("PrgStringGrid")->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return true;
    return false;
}
