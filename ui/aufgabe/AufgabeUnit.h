#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class TAufgabenPruefung;
class TErgebnisModel;

// The task window beside the main window: the open task's title and text,
// and the result table of its last check. It only shows the check that the
// workplace holds; closing it hides it.
class TAufgabeForm : public QWidget {
    Q_OBJECT
public:
    TAufgabeForm(const TAufgabenPruefung& pruefung, QWidget* mainWindow);

    QLabel* TitelLabel;
    QLabel* TextLabel;
    // The score of the prediction the task asks for; hidden for a task without one.
    QLabel* VorhersageLabel;
    QLabel* ZusammenfassungLabel;
    QTableView* ErgebnisView;
    // Checks again; F6 does it here as in the main window.
    QPushButton* PruefenButton;

    // Shows the task and its results as they stand now.
    void Sync();
    // The prediction's score, or nothing to hide it.
    void ShowVorhersage(const QString& stand);
    // Visible to the right of the main window as far as the screen allows,
    // raised; the focus stays where it was.
    void ShowBeside();
    // Text, rows and window grow with the main window's zoom.
    void SetZoom(double factor);

private:
    void Arrange();
    void FitRows();

    const TAufgabenPruefung& pruefung_;
    TErgebnisModel* ergebnisModel_;
};
