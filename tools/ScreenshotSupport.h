#pragma once

// What the picture programs share: answering a file dialog as a user would,
// loading a program and watching cells as a user does, and drawing windows
// under a caption bar side by side.

#include "ui/main/AssemblerUnit.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace screenshot {

inline constexpr int kCaptionHeight = 20;
inline constexpr int kGap = 16;

// A control of the window, found by its name as a test finds it.
template <class TControl = QWidget>
TControl* Control(QWidget& window, const char* name)
{
    return window.findChild<TControl*>(QLatin1String(name));
}

// Types the path into the next file dialog once it is shown.
inline void AnswerFileDialog(const QString& path)
{
    QTimer::singleShot(50, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return AnswerFileDialog(path);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// Loads the program file through the window's load button.
inline void LoadThroughButton(TAssemblerForm& form, const QString& path)
{
    AnswerFileDialog(path);
    QTest::mouseClick(Control(form, "LadenSpeedButton"), Qt::LeftButton);
}

// Watches the two cells in watch slots 1 and 2.
inline void WatchCells(TAssemblerForm& form, int32_t first, int32_t second)
{
    Control<QCheckBox>(form, "Speicher1CheckBox")->setChecked(true);
    Control<TSpinEdit>(form, "Speicher1SpinEdit")->SetValue(first);
    Control<QCheckBox>(form, "Speicher2CheckBox")->setChecked(true);
    Control<TSpinEdit>(form, "Speicher2SpinEdit")->SetValue(second);
}

// Types the lines into the table from 900 on, as the user does: a click
// on the first cell, then each line followed by Down. An empty line only
// moves on.
inline void TypeIntoTable(TAssemblerForm& form, std::initializer_list<const char*> lines)
{
    auto* grid = form.findChild<QAbstractItemView*>(QStringLiteral("PrgStringGrid"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    for (const char* line : lines) {
        for (const char* c = line; *c; ++c) // the first key opens the cell editor
            QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
}

inline QImage Framed(QWidget& window)
{
    QImage image(window.width(), window.height() + kCaptionHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, image.width(), kCaptionHeight, QColor(0, 0, 128));
    painter.setPen(Qt::white);
    QFont font = window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(6, 0, image.width() - 12, kCaptionHeight), Qt::AlignVCenter, window.windowTitle());
    painter.drawPixmap(0, kCaptionHeight, window.grab());
    return image;
}

// The windows framed, left to right on a teal desktop.
inline QImage SideBySide(std::initializer_list<QWidget*> windows)
{
    std::vector<QImage> framed;
    int width = kGap;
    int height = 0;
    for (QWidget* window : windows) {
        framed.push_back(Framed(*window));
        width += framed.back().width() + kGap;
        height = std::max(height, framed.back().height());
    }
    QImage picture(width, height + 2 * kGap, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 128));
    QPainter painter(&picture);
    int left = kGap;
    for (const QImage& image : framed) {
        painter.drawImage(left, kGap, image);
        left += image.width() + kGap;
    }
    return picture;
}

} // namespace screenshot
