#pragma once

#include <QObject>
#include <QTimer>

#include <array>

class QWidget;

// The clock of a demonstration run: one Takt after each pause of the
// chosen tempo; the workplace knows whether one plays and steps it. Each
// Takt is timed by the Abspielen before it, so the one who handles a Takt
// times the next only when its step went well, and a box that a step opens
// never sees a second step behind it. A modal window over the window it
// plays in, a box or a dialog, stops it and says so: nothing may change
// behind one.
class TVorfuehrung : public QObject {
    Q_OBJECT
public:
    // The tempi offered, in steps per second.
    static constexpr std::array<int, 5> kTempi{1, 2, 5, 10, 20};

    // It plays in the window, and watches it for modal windows.
    TVorfuehrung(QWidget& window, QObject* parent);

    // Times the next Takt.
    void Abspielen();
    void Anhalten();
    void SetTempo(int schritteJeSekunde);
    int Tempo() const { return tempo_; }

signals:
    void Takt();
    // A modal window stopped the clock.
    void Blockiert();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer timer_;
    int tempo_ = 2;
};
