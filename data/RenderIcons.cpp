// Writes the program's icon at each size asked for as <size>.png into the
// folder given: the pictures of the icon theme. A size the icon is not
// drawn in fails, so the theme never holds a scaled picture.
#include "ui/frame/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: kelvaro_icons FOLDER SIZE...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QIcon icon = ProgramIcon();
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (!icon.availableSizes().contains(QSize(size, size))) {
            std::fprintf(stderr, "kelvaro_icons: the icon is not drawn at %s px\n", argv[i]);
            return 1;
        }
        const QString file = folder.filePath(QStringLiteral("%1.png").arg(size));
        if (!icon.pixmap(QSize(size, size)).save(file, "PNG")) {
            std::fprintf(stderr, "kelvaro_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
