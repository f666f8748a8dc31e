#pragma once

#include <QPixmap>
#include <QToolButton>

enum class TSpeedPicture { OpenFolder, FloppyDisk, QuestionMark };

// The 16 x 16 pictures of the speed buttons, on a transparent background.
QPixmap SpeedButtonPicture(TSpeedPicture picture);
// The same picture zoomed, smoothed rather than in blocks, for a screen of
// the given pixel ratio.
QPixmap SpeedButtonPicture(TSpeedPicture picture, double zoom, qreal devicePixelRatio);

// A raised 23 x 22 button that shows only a picture and never takes the
// keyboard focus, so clicking it leaves the focus (and an open cell editor)
// where it was. It clicks when the mouse is released over it, and held
// down it looks sunken as a held push button does.
class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit TSpeedButton(TSpeedPicture picture, QWidget* parent = nullptr);

    // The designed size and picture times the factor.
    void SetZoom(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSpeedPicture picture_;
};
