#pragma once

#include <QColor>
#include <QWidget>

class QPalette;

// How a part is drawn: a register or cell holds a value, a unit frames
// registers, a bus carries a value between the units and the memory.
enum class TFeldArt { Register, Einheit, Bus };

// The colours of a part: its text on its ground, inside its frame.
struct TFeldFarben {
    QColor ground;
    QColor text;
    QColor frame;
};
// A lit part takes the look's selection colours, which the looks keep
// readable; a lit unit's frame and a lit bus's line take the accent, the
// look's colour of a link on the window's ground.
TFeldFarben FeldFarben(const QPalette& palette, const QColor& accent, TFeldArt art, bool lit);

// One part of the processor view, drawn in vector shapes at its size: its
// caption, its value and whether the current phase lights it. A screen
// reader reads it by its caption and value.
class TBauteilFeld : public QWidget {
    Q_OBJECT
public:
    TBauteilFeld(TFeldArt art, const QString& caption, QWidget* parent);

    void Show(const QString& value, bool lit);
    void SetCaption(const QString& caption);
    void SetAccent(const QColor& accent);
    TFeldArt Art() const { return art_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintRegister(class QPainter& painter, const TFeldFarben& farben);
    void PaintEinheit(QPainter& painter, const TFeldFarben& farben);
    void PaintBus(QPainter& painter, const TFeldFarben& farben);
    void Describe();

    TFeldArt art_;
    QString caption_;
    QString value_;
    bool lit_ = false;
    QColor accent_;
};
