/*
 * Builds the palette and the extra colours of a look and puts one in force for the whole
 * application. The three looks start from a copy of the start palette, so switching between them
 * in any order never piles one look's changes on another's. UseLook stores the chosen colours in
 * one shared object before handing their palette to Qt, and CurrentLookColours reads that object.
 * WindowPalette stands apart from it and builds its palette from the look it is given.
 */
#include "Looks.h"

#include <QApplication>
#include <QToolTip>

namespace {

// The palette the program started with, before any look changed it.
const QPalette& StartPalette()
{
    // Filled at the first call and fixed from then on, so that call has to come before the
    // application's palette is changed; a later one would keep a look's colours as the start.
    static const QPalette start = QApplication::palette();
    return start;
}

// The designated initialisers below must follow the order of these members; a colour left out
// there would be an invalid QColor.
struct TLookTable {
    QColor face;        // window and button face
    QColor faceText;
    QColor base;        // cells, lists and fields
    QColor text;
    QColor alternateBase;
    QColor highlight;
    QColor highlightedText;
    QColor lines;       // frames and grid lines
    QColor light;
    QColor disabledText;
    QColor toolTip;
    QColor toolTipText;
};

// The three groups get the same colours except for the texts of window, button and field, which
// turn to disabledText when disabled. Roles not set here, such as Link, keep the start palette's
// colour.
void SetColours(QPalette& palette, const TLookTable& colours)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, colours.face);
        palette.setColor(group, QPalette::Button, colours.face);
        palette.setColor(group, QPalette::WindowText, disabled ? colours.disabledText : colours.faceText);
        palette.setColor(group, QPalette::ButtonText, disabled ? colours.disabledText : colours.faceText);
        palette.setColor(group, QPalette::Base, colours.base);
        palette.setColor(group, QPalette::AlternateBase, colours.alternateBase);
        palette.setColor(group, QPalette::Text, disabled ? colours.disabledText : colours.text);
        palette.setColor(group, QPalette::PlaceholderText, colours.disabledText);
        palette.setColor(group, QPalette::BrightText, colours.text);
        palette.setColor(group, QPalette::Highlight, colours.highlight);
        palette.setColor(group, QPalette::HighlightedText, colours.highlightedText);
        palette.setColor(group, QPalette::ToolTipBase, colours.toolTip);
        palette.setColor(group, QPalette::ToolTipText, colours.toolTipText);
        // Five bevel roles share two colours: the bright edges take `light`, the dark ones
        // `lines`.
        palette.setColor(group, QPalette::Light, colours.light);
        palette.setColor(group, QPalette::Midlight, colours.light);
        palette.setColor(group, QPalette::Mid, colours.lines);
        palette.setColor(group, QPalette::Dark, colours.lines);
        palette.setColor(group, QPalette::Shadow, colours.lines);
    }
}

// The start palette's selection is too light for white text (3.7 : 1).
constexpr QColor kReadableSelection(0x25, 0x70, 0xA8);

TLookColours Hell()
{
    QPalette palette = StartPalette();
    // The disabled group keeps the start palette's selection.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, kReadableSelection);
    // Filled by position in the member order of TLookColours, so a member added or moved there
    // must be added or moved in all three looks. The two invalid colours are gridLines and
    // scrollHandle.
    return {palette,
            Qt::blue,
            {QColor(168, 230, 168), Qt::black}, // light green
            {QColor(255, 236, 150), Qt::black}, // light yellow
            {QColor(182, 214, 255), Qt::black}, // light blue
            {QColor(255, 190, 190), Qt::black}, // light red
            QColor(220, 0, 0),
            QColor(),
            QColor(0, 110, 0),
            QColor(170, 0, 0),
            QColor(),
            false};
}

TLookColours Dunkel()
{
    QPalette palette = StartPalette();
    SetColours(palette, {.face = QColor(0x2D, 0x2D, 0x30),
                         .faceText = QColor(0xF0, 0xF0, 0xF0),
                         .base = QColor(0x1E, 0x1E, 0x1E),
                         .text = QColor(0xF0, 0xF0, 0xF0),
                         .alternateBase = QColor(0x26, 0x26, 0x26),
                         .highlight = QColor(0x26, 0x4F, 0x78),
                         .highlightedText = Qt::white,
                         .lines = QColor(0x10, 0x10, 0x10),
                         .light = QColor(0x50, 0x50, 0x50),
                         .disabledText = QColor(0x80, 0x80, 0x80),
                         .toolTip = QColor(0x3C, 0x3C, 0x3C),
                         .toolTipText = QColor(0xF0, 0xF0, 0xF0)});
    // The grid gets a grey of its own, 0x76, because the 0x10 of `lines` hardly differs from the
    // 0x1E of the cells.
    return {palette,
            QColor(0x8A, 0xB4, 0xF8),
            {QColor(0x1E, 0x5A, 0x1E), Qt::white}, // dark green
            {QColor(0x6B, 0x52, 0x00), Qt::white}, // dark amber
            {QColor(0x5A, 0x32, 0x78), Qt::white}, // dark violet: the selection is blue
            {QColor(0x9B, 0x1B, 0x2B), Qt::white}, // dark red
            QColor(0xFF, 0x60, 0x60),
            QColor(0x76, 0x76, 0x76),
            QColor(0x7C, 0xD9, 0x7C),
            QColor(0xFF, 0x80, 0x80),
            QColor(),
            false};
}

// Black on white, every line and frame black.
TLookColours HoherKontrast()
{
    QPalette palette = StartPalette();
    SetColours(palette, {.face = Qt::white,
                         .faceText = Qt::black,
                         .base = Qt::white,
                         .text = Qt::black,
                         .alternateBase = Qt::white,
                         .highlight = Qt::black,
                         .highlightedText = Qt::white,
                         .lines = Qt::black,
                         .light = Qt::white,
                         .disabledText = QColor(0x60, 0x60, 0x60),
                         .toolTip = Qt::white,
                         .toolTipText = Qt::black});
    // Grid lines and scroll handles are both given as black here, and the flat table frame is on.
    return {palette,
            QColor(0x00, 0x00, 0xA0),
            {QColor(0x80, 0xFF, 0x80), Qt::black},
            {Qt::yellow, Qt::black},
            {QColor(0x80, 0xFF, 0xFF), Qt::black},
            {QColor(0xFF, 0x80, 0x80), Qt::black},
            QColor(0xC0, 0x00, 0x00),
            Qt::black,
            QColor(0x00, 0x60, 0x00),
            QColor(0xA0, 0x00, 0x00),
            Qt::black,
            true};
}

} // namespace

TLookColours LookColours(TLook look)
{
    switch (look) {
    case TLook::Dunkel: return Dunkel();
    case TLook::HoherKontrast: return HoherKontrast();
    case TLook::Hell: break;
    }
    // Reached by Hell and by a value outside the enum, so that every path returns a look.
    return Hell();
}

// Being local to the function, the object is built at the first call and not at program load, when
// there is no application palette to read yet.
static TLookColours& Current()
{
    static TLookColours current = LookColours(TLook::Hell);
    return current;
}

// The reference is to the shared object: after the next UseLook it shows the new look, so a caller
// that needs the old colours must copy them.
const TLookColours& CurrentLookColours()
{
    return Current();
}

void UseLook(TLook look)
{
    StartPalette(); // taken before the first change
    // Stored before setPalette, so that a widget answering the palette change with
    // CurrentLookColours finds the new look.
    Current() = LookColours(look);
    const QPalette palette = Current().palette;
    QApplication::setPalette(palette);
    // Tool tips have a palette of their own, which is set separately.
    QToolTip::setPalette(palette);
}

QPalette WindowPalette(TLook look)
{
    QPalette palette = LookColours(look).palette;
    // Changes something in Hell only, since SetColours gives Window and Button the same face
    // colour in the other looks.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    return palette;
}
