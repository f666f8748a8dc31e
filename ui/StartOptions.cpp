/*
 * Turns the command line into zoom and look settings. The result is empty on success, otherwise a
 * German message followed by the usage text. The first failing check returns, and every check
 * comes before the first setter, so a rejected command line leaves the settings as they were.
 */
#include "StartOptions.h"

#include "Ansicht.h"

#include <QCommandLineParser>

namespace {

const QString kUsage = QStringLiteral(
    "Aufruf: Kelvaro [--zoom PROZENT] [--dunkel | --kontrast]\n"
    "  --zoom PROZENT  beide Fenster vergrößert, 100 bis 300\n"
    "  --dunkel        dunkles Aussehen\n"
    "  --kontrast      hoher Kontrast: schwarz auf weiß");

QString Wrong(const QString& what)
{
    return what + u'\n' + kUsage;
}

} // namespace

std::optional<QString> ReadStartOptions(const QStringList& arguments, TAnsicht& ansicht)
{
    // parse() skips the first argument as the program name and, unlike process(), returns on an
    // error instead of ending the program.
    QCommandLineParser parser;
    // The value name makes --zoom take a value; the other two are plain flags.
    const QCommandLineOption zoom(QStringLiteral("zoom"), {}, QStringLiteral("PROZENT"));
    const QCommandLineOption dunkel(QStringLiteral("dunkel"));
    const QCommandLineOption kontrast(QStringLiteral("kontrast"));
    parser.addOptions({zoom, dunkel, kontrast});
    // Qt's own messages are English; the two ways parsing fails, in German.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return Wrong(QStringLiteral("Unbekannte Option: --") + parser.unknownOptionNames().first());
        return Wrong(QStringLiteral("Fehlender Wert nach --zoom"));
    }
    if (!parser.positionalArguments().isEmpty())
        return Wrong(QStringLiteral("Unbekanntes Argument: ") + parser.positionalArguments().first());
    if (parser.isSet(dunkel) && parser.isSet(kontrast))
        return Wrong(QStringLiteral("Nur eines von --dunkel und --kontrast"));
    if (parser.isSet(zoom)) {
        // toInt() clears the flag for text such as "150%", so the message quotes what was typed. A
        // repeated --zoom counts with its last value.
        bool number = false;
        const int percent = parser.value(zoom).toInt(&number);
        if (!number || percent < TAnsicht::kMinZoom || percent > TAnsicht::kMaxZoom)
            return Wrong(QStringLiteral("Ungültige Vergrößerung: ") + parser.value(zoom));
        ansicht.SetZoom(percent);
    }
    if (parser.isSet(dunkel))
        ansicht.SetLook(TLook::Dunkel);
    if (parser.isSet(kontrast))
        ansicht.SetLook(TLook::HoherKontrast);
    return std::nullopt;
}
