#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

// How the two windows look: light as designed, dark, or in high contrast.
enum class TLook { Hell, Dunkel, HoherKontrast };

// The view settings of both windows while the program runs: the zoom
// (100 % to 300 %), the look and whether the main window shows its board
// bar. Nothing stores them between runs.
class TAnsicht : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 100;
    static constexpr int kMaxZoom = 300;
    static constexpr int kZoomStep = 25;

    using QObject::QObject;

    int Zoom() const { return zoom_; }
    double Factor() const { return zoom_ / 100.0; }
    TLook Look() const { return look_; }
    bool HasTafelleiste() const { return tafelleiste_; }

    // Each clamps to the range and to the limit; a step goes to the next
    // multiple of the step.
    void SetZoom(int percent);
    void ZoomIn();
    void ZoomOut();
    void ResetZoom() { SetZoom(kMinZoom); }
    void SetLook(TLook look);
    // The largest zoom at which the windows fit where they are, asked at
    // every change of the zoom; none: the range's end.
    void SetZoomLimit(std::function<int()> limit) { limit_ = std::move(limit); }
    // The largest zoom that the limit allows now.
    int LargestZoom() const;
    void SetTafelleiste(bool shown);

signals:
    void ZoomChanged();
    // A zoom asked for more than the limit: it stopped there.
    void ZoomLimited();
    void LookChanged();
    void TafelleisteChanged();

private:
    void ShowZoom(int zoom);

    int zoom_ = kMinZoom;
    TLook look_ = TLook::Hell;
    std::function<int()> limit_;
    bool tafelleiste_ = false;
};

// A designed length, place or rectangle at the zoom factor.
int Scaled(int designed, double factor);
QPoint Scaled(QPoint designed, double factor);
QSize Scaled(QSize designed, double factor);
QRect Scaled(const QRect& designed, double factor);
