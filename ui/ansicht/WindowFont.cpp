#include "WindowFont.h"

#include "Ansicht.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>
#include <QGuiApplication>
#include <QStringList>

namespace {

// Debian's fonts-wine ships the bitmap font, but fontconfig hides bitmap
// fonts from applications, so it is loaded from its file.
constexpr auto kMsSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr auto kMsSansSerif = "MS Sans Serif";

bool MsSansSerifLoaded()
{
    static const bool loaded =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(kMsSansSerifFile))
            .contains(kMsSansSerif);
    return loaded;
}

// Sizes are in pixels: the windows are laid out in pixels, so their text
// must not grow with the screen's dots per inch.
QFont SansFont(int pixelSize, int stretch)
{
    QFont font(QStringList{"DejaVu Sans", "Liberation Sans", "Arial"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setStretch(stretch);
    return font;
}

constexpr auto kZoomProperty = "kelvaroZoom";

} // namespace

QFont ZoomedFont(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(Scaled(font.pixelSize(), factor));
    return font;
}

void KeepZoom(QWidget& window, double factor)
{
    window.setProperty(kZoomProperty, factor);
}

double KeptZoom(const QWidget& widget)
{
    const QVariant zoom = widget.window()->property(kZoomProperty);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

QFont StandInWindowFont(double zoom)
{
    // DejaVu Sans at 11 px is 13 px high like the bitmap font; narrowed to
    // 80 % it breaks the info texts into the same lines and keeps every
    // caption within its control.
    return SansFont(Scaled(11, zoom), 80);
}

QFont WindowFont(double zoom)
{
    // A bitmap font cannot follow a scaled screen or a zoom: its glyphs
    // keep their device pixels while the layout grows.
    if (!MsSansSerifLoaded() || qGuiApp->devicePixelRatio() != 1.0 || zoom != 1.0)
        return StandInWindowFont(zoom);
    // The file holds bitmaps of 13, 16 and 20 px text height; Qt offers the
    // first one only, which is the 8-point size.
    QFont font(kMsSansSerif);
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::PreferBitmap);
    return font;
}

QFont InfoLinkFont(double zoom)
{
    // The 12-point bitmap of "MS Sans Serif" is out of Qt's reach, so the
    // address is set in the scalable sans font at the same size.
    return SansFont(Scaled(16, zoom), QFont::Unstretched);
}

void UseButtonFace(QWidget& window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
}
