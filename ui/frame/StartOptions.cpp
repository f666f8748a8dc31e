/*
 * Parses the arguments and makes all its checks before it writes to ansicht or files, so a
 * returned message means that neither was touched. The first error found decides the message.
 */
#include "StartOptions.h"

#include "ui/ansicht/Ansicht.h"

#include <QCommandLineParser>

namespace {

// False for a text that is no zoom percentage.
bool ReadPercent(const QString& text, int& percent)
{
    bool number = false;
    // A text such as "2x" sets percent to 0, so the caller must not use it after false.
    percent = text.toInt(&number);
    return number && percent >= TAnsicht::kMinZoom && percent <= TAnsicht::kMaxZoom;
}

} // namespace

std::optional<QString> ReadStartOptions(const QStringList& arguments, TAnsicht& ansicht, TStartFiles& files)
{
    QCommandLineParser parser;
    // The value's name makes an option take a value; those without one are plain switches.
    const QCommandLineOption zoom(QStringLiteral("zoom"), {}, QStringLiteral("PERCENT"));
    const QCommandLineOption dunkel(QStringLiteral("dunkel"));
    const QCommandLineOption kontrast(QStringLiteral("kontrast"));
    const QCommandLineOption aufgabe(QStringLiteral("aufgabe"), {}, QStringLiteral("T.aufgabe"));
    const QCommandLineOption tafel(QStringLiteral("tafel"));
    parser.addOptions({zoom, dunkel, kontrast, aufgabe, tafel});
    if (!parser.parse(arguments)) {
        // Parsing fails for an unknown option or a missing value. Just two options take a value,
        // so an error text that does not name aufgabe is put down to zoom.
        if (!parser.unknownOptionNames().isEmpty())
            return QStringLiteral("unknown option --") + parser.unknownOptionNames().first();
        if (parser.errorText().contains(QLatin1String("aufgabe")))
            return QStringLiteral("--aufgabe needs a task file");
        return QStringLiteral("--zoom needs a percentage from 100 to 300");
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return QStringLiteral("one PROGRAM.asm at most, not '%1'").arg(positional.at(1));
    if (parser.isSet(dunkel) && parser.isSet(kontrast))
        return QStringLiteral("--dunkel does not go with --kontrast");
    // Without --zoom the present value is written back unchanged.
    int percent = ansicht.Zoom();
    if (parser.isSet(zoom) && !ReadPercent(parser.value(zoom), percent))
        return QStringLiteral("--zoom takes a percentage from 100 to 300, not '%1'").arg(parser.value(zoom));
    ansicht.SetZoom(percent);
    if (parser.isSet(dunkel))
        ansicht.SetLook(TLook::Dunkel);
    if (parser.isSet(kontrast))
        ansicht.SetLook(TLook::HoherKontrast);
    if (parser.isSet(tafel))
        ansicht.SetTafelleiste(true);
    // Both calls give an empty string for an argument that is absent.
    files = {positional.value(0), parser.value(aufgabe)};
    return std::nullopt;
}
