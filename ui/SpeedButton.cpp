#include "SpeedButton.h"

namespace {

// Pixel pictures in XPM form; "." is transparent.
// An open folder, checkered yellow and white, with a grey front flap.
const char* const kOpenFolder[] = {
    "16 16 6 1",
    ". c None",
    "K c #000000",
    "W c #FFFFFF",
    "Y c #FFFF00",
    "G c #C0C0C0",
    "D c #808080",
    "................",
    "................",
    ".KKKK...........",
    "KWYWYK..........",
    "KYWYWYKKKKKKK...",
    "KWYWYWYWYWYWK...",
    "KYWYWYWYWYWYK...",
    "KWYWYWYWYWYWK...",
    "KYWYKKKKKKKKKKKK",
    "KWYKGGGGGGGGGGDK",
    "KYWKGGGGGGGGGDK.",
    "KWKGGGGGGGGGGDK.",
    "KYKGGGGGGGGGDK..",
    "KKGGGGGGGGGGDK..",
    "KKKKKKKKKKKKKK..",
    "................"
};

// A black floppy disk: white label under a red stripe, grey shutter with its hole.
const char* const kFloppyDisk[] = {
    "16 16 6 1",
    ". c None",
    "K c #000000",
    "W c #FFFFFF",
    "R c #FF0000",
    "G c #C0C0C0",
    "D c #808080",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KKRRRRRRRRRRKK.",
    ".KKWWWWWWWWWWKK.",
    ".KKWWWWWWWWWWKK.",
    ".KKWDDDDDDDDWKK.",
    ".KKWWWWWWWWWWKK.",
    ".KKWDDDDDDDDWKK.",
    ".KKWWWWWWWWWWKK.",
    ".KKKKKKKKKKKKKK.",
    ".KKKGGGGGGGGKKK.",
    ".KKKGGKKGGGGKKK.",
    ".KKKGGKKGGGGKKK.",
    ".KKKGGKKGGGGKKK.",
    "..KKGGGGGGGGKKK.",
    "................"
};

// A red question mark on a disc checkered yellow and white.
const char* const kQuestionMark[] = {
    "16 16 6 1",
    ". c None",
    "K c #000000",
    "W c #FFFFFF",
    "Y c #FFFF00",
    "R c #FF0000",
    "O c #808000",
    ".....OOOOOO.....",
    "...OOWYWYWYOO...",
    "..OYWYRRRRYWYO..",
    ".OYWYRRWYRRYWYO.",
    ".OWYWRRYWRRWYWO.",
    "OWYWYWYWYRRYWYWO",
    "OYWYWYWYRRWYWYWO",
    "OWYWYWYRRWYWYWYO",
    "OYWYWYWRRYWYWYWO",
    "OWYWYWYRRWYWYWYO",
    "OYWYWYWYWYWYWYWO",
    ".OYWYWYRRYWYWYO.",
    ".OWYWYWRRWYWYWO.",
    "..OWYWYWYWYWYO..",
    "...OOWYWYWYOO...",
    ".....OOOOOO....."
};

} // namespace

QPixmap SpeedButtonPicture(TSpeedPicture picture)
{
    switch (picture) {
    case TSpeedPicture::OpenFolder:
        return QPixmap(kOpenFolder);
    case TSpeedPicture::FloppyDisk:
        return QPixmap(kFloppyDisk);
    case TSpeedPicture::QuestionMark:
        return QPixmap(kQuestionMark);
    }
    return QPixmap();
}

TSpeedButton::TSpeedButton(TSpeedPicture picture, QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(false);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    setIcon(QIcon(SpeedButtonPicture(picture)));
    setFixedSize(23, 22);
}
