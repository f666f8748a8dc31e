/*
 * Draws the machine from child fields laid out by a table of fixed places, with the memory's cells
 * as a second group. The constructor makes the fields first, since Arrange and ShowLook both reach
 * through them. Each zoom scales the 100 % places afresh, so rounding does not add up over many
 * zooms. State comes in by Show alone, which hands the fields their text and light and keeps
 * nothing itself.
 */
#include "ProzessorBild.h"

#include "BauteilFeld.h"
#include "ui/ansicht/Ansicht.h"
#include "ui/ansicht/Looks.h"

namespace {

// The memory's frame ends at 424 + 168 = 592 and 8 + 302 = 310, which leaves a margin of 8 at the
// right and the foot.
constexpr QSize kSize(600, 318);

struct TFeldPlan {
    TBauteil bauteil;
    TFeldArt art;
    const char* name;
    const char* caption;
    QRect place; // designed, at 100 %
};

// Units first: the registers inside them are drawn over them.
constexpr TFeldPlan kFelder[] = {
    {TBauteil::Steuerwerk, TFeldArt::Einheit, "SteuerwerkFeld", "Steuerwerk", {8, 8, 250, 144}},
    {TBauteil::Rechenwerk, TFeldArt::Einheit, "RechenwerkFeld", "Rechenwerk", {8, 166, 250, 144}},
    {TBauteil::Speicher, TFeldArt::Einheit, "SpeicherFeld", "Hauptspeicher", {424, 8, 168, 302}},
    {TBauteil::Bz, TFeldArt::Register, "BzFeld", "BZ", {18, 40, 230, 44}},
    {TBauteil::Befehlsregister, TFeldArt::Register, "BefehlsregisterFeld", "Befehlsregister", {18, 96, 230, 44}},
    {TBauteil::Operand, TFeldArt::Register, "OperandFeld", "Operand", {18, 198, 230, 44}},
    {TBauteil::Ac, TFeldArt::Register, "AcFeld", "AC", {18, 254, 230, 44}},
    {TBauteil::Adressbus, TFeldArt::Bus, "AdressbusFeld", "Adressbus", {262, 56, 158, 60}},
    {TBauteil::Datenbus, TFeldArt::Bus, "DatenbusFeld", "Datenbus", {262, 204, 158, 60}},
};
// Only the count is checked: each part must also stand in the table once, as Feld dereferences its
// slot without a test.
static_assert(std::size(kFelder) == kBauteilCount, "every part is drawn");

// The memory's cells, one below the other inside it.
QRect ZellPlatz(int index)
{
    // A step of 54 leaves 8 between cells 46 high. A fifth cell ends at 38 + 216 + 46 = 300,
    // inside the memory's frame, which ends at 310; a sixth would run past it.
    return {434, 38 + 54 * index, 148, 46};
}

} // namespace

TProzessorBild::TProzessorBild(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProzessorBild"));
    setAccessibleName(QStringLiteral("Prozessor"));
    for (const TFeldPlan& plan : kFelder) {
        auto* feld = new TBauteilFeld(plan.art, QString::fromUtf8(plan.caption), this);
        feld->setObjectName(QLatin1String(plan.name));
        felder_[static_cast<std::size_t>(plan.bauteil)] = feld;
    }
    // Made after the table's fields, so that the cells lie above the memory's frame; their
    // captions come with Show.
    for (std::size_t i = 0; i < zellen_.size(); ++i) {
        zellen_[i] = new TBauteilFeld(TFeldArt::Register, QString(), this);
        zellen_[i]->setObjectName(QStringLiteral("Zelle%1Feld").arg(i));
    }
    Arrange(1.0);
    ShowLook(CurrentLookColours());
}

void TProzessorBild::ShowLook(const TLookColours& colours)
{
    setPalette(colours.palette);
    // The search finds the table's fields and the cells alike; the accent is no part of the
    // palette, so each field is told it.
    for (TBauteilFeld* feld : findChildren<TBauteilFeld*>())
        feld->SetAccent(colours.link);
}

TBauteilFeld& TProzessorBild::Feld(TBauteil bauteil) const
{
    return *felder_[static_cast<std::size_t>(bauteil)];
}

void TProzessorBild::SetZoom(double factor)
{
    Arrange(factor);
}

void TProzessorBild::Arrange(double factor)
{
    setFixedSize(Scaled(kSize, factor));
    for (const TFeldPlan& plan : kFelder)
        Feld(plan.bauteil).setGeometry(Scaled(plan.place, factor));
    for (std::size_t i = 0; i < zellen_.size(); ++i)
        zellen_[i]->setGeometry(Scaled(ZellPlatz(int(i)), factor));
}

void TProzessorBild::Show(const TProzessorStand& stand, const TPhase* phase)
{
    const TBauteile lit = phase ? LitBauteile(*phase) : TBauteile();
    const auto show = [&](TBauteil bauteil, const QString& value) { Feld(bauteil).Show(value, IsLit(lit, bauteil)); };
    // An unlit bus gets an empty text, which also wipes the value an earlier phase left on it.
    const auto onBus = [&](TBauteil bus, const QString& value) { show(bus, IsLit(lit, bus) ? value : QString()); };
    show(TBauteil::Steuerwerk, {});
    show(TBauteil::Rechenwerk, {});
    show(TBauteil::Speicher, {});
    show(TBauteil::Bz, QString::number(stand.BZ));
    show(TBauteil::Ac, QString::number(stand.AC));
    show(TBauteil::Befehlsregister, QString::fromStdString(stand.Befehlsregister));
    show(TBauteil::Operand, QString::fromStdString(stand.Operand));
    // The test asks whether there is an address, so address 0 still shows as "0".
    onBus(TBauteil::Adressbus, phase && phase->Adressbus ? QString::number(*phase->Adressbus) : QString());
    onBus(TBauteil::Datenbus, phase ? QString::fromStdString(phase->Datenbus) : QString());
    for (std::size_t i = 0; i < zellen_.size(); ++i) {
        // With three cells in the state, fields 0 to 2 show and the others hide until a later
        // state fills them.
        const bool shown = i < stand.Zellen.size();
        zellen_[i]->setVisible(shown);
        if (!shown)
            continue;
        const TSpeicherZelle& zelle = stand.Zellen[i];
        zellen_[i]->SetCaption(QStringLiteral("HS %1").arg(zelle.Adresse));
        // The cell on the bus lights only in a phase that lights the memory too.
        zellen_[i]->Show(QString::fromStdString(zelle.Inhalt), zelle.AmBus && IsLit(lit, TBauteil::Speicher));
    }
}
