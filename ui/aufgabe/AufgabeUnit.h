#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class TAufgabenPruefung;
class TErgebnisModel;

// The task window beside the main window: the open task's title and text,
// and the result table of its last check. It only shows the check that the
// workplace holds; closing it hides it. The main window can be brought in
// front of it.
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
    // Visible beside the main window where the screen has room, else where
    // it covers least of it, raised; the focus stays where it was.
    void ShowBeside();
    // Text, rows and window grow with the main window's zoom; a shown
    // window goes beside the main window again.
    void SetZoom(double factor);
    // A shown window goes beside the main window as it now stands.
    void MoveBesideMain();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Arrange();
    void FitRows();
    void FrameMayHaveArrived();

    const TAufgabenPruefung& pruefung_;
    TErgebnisModel* ergebnisModel_;
    QSize decoration_; // the window manager's frame around the window, as last known
};
