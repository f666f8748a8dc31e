#pragma once

#include "workplace/ProzessorBlick.h"

#include <QWidget>

#include <array>

class TBauteilFeld;
struct TLookColours;

// The machine drawn: the control unit with BZ and the instruction
// register, the arithmetic unit with the operand and AC, the memory cells
// around the one on the address bus, and the address and data buses
// between them. Each part is a field of its own, found by its object name.
class TProzessorBild : public QWidget {
    Q_OBJECT
public:
    explicit TProzessorBild(QWidget* parent);

    // The machine as the phase leaves it, the phase's parts lit and the
    // values on its buses; no phase: nothing lit.
    void Show(const TProzessorStand& stand, const TPhase* phase);
    // Every part grows with the zoom; they are drawn at their size.
    void SetZoom(double factor);
    void ShowLook(const TLookColours& colours);

private:
    TBauteilFeld& Feld(TBauteil bauteil) const;
    void Arrange(double factor);

    std::array<TBauteilFeld*, kBauteilCount> felder_{};
    std::array<TBauteilFeld*, 2 * TProzessorBlick::kNachbarn + 1> zellen_{};
};
