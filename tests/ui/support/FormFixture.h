#pragma once

#include "QtPrinters.h"

#include "ui/main/AssemblerUnit.h"
#include "ui/info/InfoUnit.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractItemView;
class QWidget;

// A modal box as the user saw it.
struct TSeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    QRect geometry;
};

// Answers the modal windows that open while an action runs: message boxes
// are recorded and closed with the given key; a file dialog gets the next of
// the given file names typed into its name field (an empty name cancels).
class TModalAnswers {
public:
    explicit TModalAnswers(int closeKey = Qt::Key_Return) : closeKey_(closeKey) {}

    TModalAnswers& FileNames(QStringList names);
    // Called when a message box opens, before it is closed.
    TModalAnswers& OnBox(std::function<void()> look);
    // Answers every other modal dialog; it must close the dialog.
    TModalAnswers& OnDialog(std::function<void(QWidget*)> answer);
    void While(const std::function<void()>& action);

    const std::vector<TSeenBox>& Boxes() const { return boxes_; }
    // The name each file dialog proposed when it opened.
    const QStringList& Proposed() const { return proposed_; }

private:
    void Answer();
    static bool WaitUntilFocused(QWidget* window);

    int closeKey_;
    QStringList fileNames_;
    std::function<void()> look_;
    std::function<void(QWidget*)> dialog_;
    std::vector<TSeenBox> boxes_;
    QStringList proposed_;
};

// A new main window, shown and active, beside a hidden info window, as
// after start-up.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class TControl>
    TControl* Control(const char* name) const
    {
        auto* control = form_->findChild<TControl*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    const TPrgTable& Table() const;
    std::string Cell(int column, int row) const { return std::string(Table().GetCell(column, row)); }
    // What the protocol list shows.
    int ProtokollRows() const;
    QString ProtokollText(int row, int column) const;
    QString ProtokollCaption(int column) const;

    // Mouse and keys as the user gives them; keys go to the focus widget,
    // the table's cell editor included.
    void PressCell(int row, Qt::MouseButton button = Qt::LeftButton);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    void Click(const char* buttonName);
    // Opens the menu by a click on its title and clicks the item.
    void Choose(const char* menuName, const char* itemName);
    // Types the lines into the rows from 900 on, each followed by Down.
    void TypeProgram(const QStringList& lines);
    // The named control that has the focus (the control of a focused inner editor).
    QString FocusedControl() const;
    bool EditorOpen() const;

    std::unique_ptr<TAssemblerForm> form_;
    std::unique_ptr<TInfoForm> info_;
};
