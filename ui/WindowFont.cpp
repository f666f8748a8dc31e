#include "WindowFont.h"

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

} // namespace

QFont StandInWindowFont()
{
    // DejaVu Sans at 11 px is 13 px high like the bitmap font; narrowed to
    // 80 % it breaks the info texts into the same lines and keeps every
    // caption within its control.
    return SansFont(11, 80);
}

QFont WindowFont()
{
    // A bitmap font cannot follow a scaled screen: its glyphs keep their
    // device pixels while the layout grows.
    if (!MsSansSerifLoaded() || qGuiApp->devicePixelRatio() != 1.0)
        return StandInWindowFont();
    // The file holds bitmaps of 13, 16 and 20 px text height; Qt offers the
    // first one only, which is the 8-point size.
    QFont font(kMsSansSerif);
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::PreferBitmap);
    return font;
}

QFont InfoLinkFont()
{
    // The 12-point bitmap of "MS Sans Serif" is out of Qt's reach, so the
    // address is set in the scalable sans font at the same size.
    return SansFont(16, QFont::Unstretched);
}

void UseButtonFace(QWidget& window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
}
