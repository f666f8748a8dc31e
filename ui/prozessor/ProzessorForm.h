#pragma once

#include <QWidget>

#include <cstdint>
#include <utility>

class QLabel;
class QPushButton;
class TProzessorBild;
class TProzessorBlick;

// The window "Prozessor" beside the main window: the step and phase shown,
// the machine drawn, and the phase told in a sentence below, which a
// screen reader hears as it changes. It only shows the view's state;
// closing it hides it.
class TProzessorForm : public QWidget {
    Q_OBJECT
public:
    TProzessorForm(const TProzessorBlick& blick, QWidget* mainWindow);

    QLabel* PhaseLabel;
    TProzessorBild* Bild;
    QLabel* SatzLabel;
    // The next phase; F7 works here as in the main window, whose shortcuts a tool window keeps.
    QPushButton* NaechstePhaseButton;
    QPushButton* DruckenButton;

    // Shows the phase the view's state holds now.
    void Sync();
    // Text, picture and window grow with the main window's zoom.
    void SetZoom(double factor);

signals:
    void Geoeffnet();
    void Geschlossen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Arrange();
    QString PhaseText() const;

    const TProzessorBlick& blick_;
    std::pair<int32_t, int> gesagt_{0, -1}; // the step and phase a screen reader heard last
};
