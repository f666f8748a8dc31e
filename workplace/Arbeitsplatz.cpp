#include "Arbeitsplatz.h"

#include "base/Conversion.h"
#include "base/KelvaroError.h"
#include "base/Texts.h"
#include "interpreter/PrgCheck.h"
#include "model/table/Address.h"
#include "model/table/Editing.h"
#include "task/Aufgabe.h"
#include "task/Bericht.h"

#include <algorithm>
#include <utility>

// Gathers what an operation changes and tells the listeners when the
// operation ends, in its destructor: also when a failure ends it half-way,
// which nothing here catches.
class TArbeitsplatz::TNotice {
public:
    TNotice(const TArbeitsplatz& platz, TParts parts) : platz_(platz), parts_(parts) {}
    TNotice(const TNotice&) = delete;
    TNotice& operator=(const TNotice&) = delete;
    ~TNotice() { platz_.Notify(parts_); }

    void Add(TParts parts) { parts_ |= parts; }

private:
    const TArbeitsplatz& platz_;
    TParts parts_;
};

namespace {

const TParts kRunParts{TPart::Table, TPart::Protokoll, TPart::Ablauf};

} // namespace

TArbeitsplatz::TArbeitsplatz(std::size_t undoBytes) : history_(table_, haltepunkte_, undoBytes)
{
    LabelAddresses(table_);
}

void TArbeitsplatz::Listen(TListener listener)
{
    listeners_.push_back(std::move(listener));
}

void TArbeitsplatz::Notify(TParts changed) const
{
    for (const TListener& listener : listeners_)
        listener(changed);
}

std::string TArbeitsplatz::StatusText(TStatusForm form) const
{
    if (ablauf_.State() == TAblaufState::KeinAblauf)
        return laufVergessen_;
    if (ablauf_.State() == TAblaufState::Fehler)
        return FehlerText(form);
    const std::string status = AblaufStatus(ablauf_, form);
    return angehalten_ && ablauf_.IsRunning() ? status + std::string(Texts::kStatusVorfuehrungAngehalten) : status;
}

std::string TArbeitsplatz::FehlerText(TStatusForm form) const
{
    const int32_t row = ablauf_.FehlerRow();
    if (form == TStatusForm::Text || row < 0 || !fehlerDesLaufs_)
        return ErrorBoxText(laufFehler_);
    return Filled(Texts::kFensterFehlerInHs.View(), WordToText(AddressOfRow(row))) + WithQuoteCut(laufFehler_);
}

int32_t TArbeitsplatz::NextBefehlRow() const
{
    return ablauf_.IsRunning() ? std::max(RowOfAddress(ablauf_.BZ()), -1) : -1;
}

int32_t TArbeitsplatz::WrittenRow() const
{
    return ablauf_.IsRunning() || !editiert_ ? ablauf_.WrittenRow() : -1;
}

int32_t TArbeitsplatz::FehlerRow() const
{
    return editiert_ ? -1 : ablauf_.FehlerRow();
}

int32_t TArbeitsplatz::BefehlRowOfStep(int protokollRow) const
{
    if (protokollRow <= 0 || static_cast<std::size_t>(protokollRow) >= protokoll_.Rows().size())
        return -1;
    const auto address = TryTextToWord(protokoll_.Rows()[protokollRow][TAblaufColumn::BZ].View());
    return address ? std::max(RowOfAddress(*address), -1) : -1;
}

void TArbeitsplatz::StopAndForgetRun(TNotice& notice)
{
    StopForRun();
    ablauf_.Forget();
    laufVergessen_.clear();
    // Another program: its steps are not the ones guessed.
    if (vorhersage_.IsOn())
        notice.Add(TPart::Ablauf);
    vorhersage_.Forget();
}

void TArbeitsplatz::StopForRun()
{
    vorfuehrung_ = false;
    angehalten_ = false;
    editiert_ = false;
    laufOperation_ = true;
}

void TArbeitsplatz::Load(const std::string& path, TLoadSource source)
{
    TNotice notice(*this, {TPart::Table, TPart::Ablauf, TPart::FileName});
    StopAndForgetRun(notice);
    auto recording = history_.Record(TEditKind::Rows);
    LoadProgram(table_, path, source);
    fileName_ = path;
}

void TArbeitsplatz::Save(const std::string& path)
{
    TNotice notice(*this, TPart::FileName);
    SaveProgram(table_, path);
    fileName_ = path;
}

void TArbeitsplatz::NewProgram()
{
    TNotice notice(*this, {TPart::Table, TPart::Ablauf, TPart::Haltepunkte});
    StopAndForgetRun(notice);
    auto recording = history_.Record(TEditKind::Rows);
    history_.ClearHaltepunkte();
    ClearProgram(table_);
}

void TArbeitsplatz::ChangeRowPair(void (*change)(TPrgTable&), int32_t pair, int32_t by, std::string_view warum)
{
    if (vorfuehrung_)
        return;
    TNotice notice(*this, {TPart::Table, TPart::Ablauf, TPart::Haltepunkte});
    // A Shift+F8 that then does nothing would leave the pupil guessing.
    laufVergessen_ = ablauf_.State() == TAblaufState::KeinAblauf ? std::string() : std::string(warum);
    // The rows move, so what a step back would write back no longer belongs where it was.
    ablauf_.Forget();
    vorhersage_.Forget();
    auto recording = history_.Record(TEditKind::Rows);
    change(table_);
    // Only once the rows moved: a change that fails does so before it moves any.
    history_.ShiftHaltepunkte(AddressOfRow(pair), by);
}

void TArbeitsplatz::InsertTwoRows()
{
    ChangeRowPair(::InsertTwoRows, PairToInsert(table_), 2, Texts::kStatusZeilenEingefuegt.View());
}

void TArbeitsplatz::DeleteTwoRows()
{
    ChangeRowPair(::DeleteTwoRows, PairToDelete(table_), -2, Texts::kStatusZeilenGeloescht.View());
}

void TArbeitsplatz::TypeIntoCell(int32_t row, std::string_view text)
{
    if (vorfuehrung_)
        return;
    TNotice notice(*this, TPart::Table);
    editiert_ = true;
    auto recording = history_.RecordTyping(row);
    table_.SetCell(kContentColumn, row, text);
}

void TArbeitsplatz::ChooseRow(int32_t row)
{
    TNotice notice(*this, TPart::Table);
    if (row != table_.CurrentRow())
        history_.StopTyping();
    table_.SetCurrentRow(row);
}

void TArbeitsplatz::KeyOrClickInTable()
{
    TNotice notice(*this, TPart::Table);
    // Only a growth is recorded: taking the last change up again at every key would cost.
    if (table_.GetCell(kContentColumn, table_.RowCount() - 1).empty())
        return;
    auto recording = history_.RecordGrowth();
    GrowIfLastRowFilled(table_);
}

void TArbeitsplatz::Paste(std::string_view text)
{
    if (vorfuehrung_)
        return;
    TNotice notice(*this, TPart::Table);
    editiert_ = true;
    auto recording = history_.Record(TEditKind::Edit);
    FillRowsWithLines(table_, text);
}

std::vector<std::string> TArbeitsplatz::PrgCheck()
{
    TNotice notice(*this, TPart::Ablauf);
    vorfuehrung_ = false;
    ablauf_.Cancel();
    return PrgCheckNotices(::PrgCheck(table_));
}

void TArbeitsplatz::Undo()
{
    StepHistory(&TEditHistory::Undo, Texts::kStatusRueckgaengig.View());
}

void TArbeitsplatz::Redo()
{
    StepHistory(&TEditHistory::Redo, Texts::kStatusWiederholt.View());
}

void TArbeitsplatz::StepHistory(std::optional<TEditKind> (TEditHistory::*step)(), std::string_view warum)
{
    if (vorfuehrung_)
        return;
    TNotice notice(*this, {TPart::Table, TPart::Ablauf, TPart::Haltepunkte});
    const std::optional<TEditKind> kind = (history_.*step)();
    // A change of the table, as an edit is: the marks kept from the run's end go.
    editiert_ = editiert_ || kind.has_value();
    // Cells edited are read at the next step, as typed ones are; moved
    // rows and a run's own writes leave nothing the run could go on from.
    if (!kind || *kind == TEditKind::Edit)
        return;
    // The status line says why a stepping run ended; a run that had ended
    // has no end to tell of on the table as it is now.
    laufVergessen_ = ablauf_.IsRunning() ? std::string(warum) : std::string();
    ablauf_.Forget();
}

void TArbeitsplatz::Run(const TAblaufSettings& settings)
{
    TNotice notice(*this, kRunParts);
    auto recording = history_.Record(TEditKind::Run);
    StopForRun();
    ablauf_.Start(settings);
    ablauf_.RunToHaltepunkt(haltepunkte_, false);
}

void TArbeitsplatz::Continue(const TAblaufSettings& settings)
{
    if (!ablauf_.IsRunning())
        return Run(settings);
    TNotice notice(*this, kRunParts);
    auto recording = history_.RecordRunGoingOn();
    StopForRun();
    ablauf_.RereadBefehl();
    ablauf_.RunToHaltepunkt(haltepunkte_, true);
}

void TArbeitsplatz::SingleStep(const TAblaufSettings& settings)
{
    TNotice notice(*this, kRunParts);
    StopForRun();
    if (!ablauf_.IsRunning()) {
        auto recording = history_.Record(TEditKind::Run);
        return ablauf_.Start(settings);
    }
    auto recording = history_.RecordRunGoingOn();
    ablauf_.RereadBefehl();
    ablauf_.Step();
}

bool TArbeitsplatz::IsVorhersageAsked() const
{
    return ablauf_.IsRunning() && !vorfuehrung_ && vorhersage_.IsAsking(ablauf_.Schritte() + 1);
}

void TArbeitsplatz::StepWithVorhersage(const TAblaufSettings& settings, const TVorhersage& vorhersage)
{
    if (!IsVorhersageAsked())
        return SingleStep(settings);
    TNotice notice(*this, kRunParts);
    auto recording = history_.RecordRunGoingOn();
    StopForRun();
    ablauf_.RereadBefehl();
    const int32_t schritt = ablauf_.Schritte() + 1;
    ablauf_.Step();
    // A run that ended at a text that is no command took no step to score.
    if (ablauf_.Schritte() == schritt)
        vorhersage_.Check(schritt, vorhersage, ReadAusgang(ablauf_, table_));
}

void TArbeitsplatz::SwitchVorhersage(bool on)
{
    if (on == vorhersage_.IsOn())
        return;
    TNotice notice(*this, TPart::Ablauf);
    if (!on)
        return vorhersage_.SwitchOff();
    vorhersage_.SwitchOn(pruefung_.Offen() ? pruefung_.Aufgabe().Vorhersage : 0);
}

void TArbeitsplatz::StepBack()
{
    TNotice notice(*this, kRunParts);
    auto recording = history_.RecordRunGoingOn();
    StopForRun();
    ablauf_.StepBack();
}

void TArbeitsplatz::StepBackTo(int protokollRow)
{
    if (protokollRow < 0)
        return;
    TNotice notice(*this, kRunParts);
    auto recording = history_.RecordRunGoingOn();
    StopForRun();
    while (ablauf_.Schritte() > protokollRow && ablauf_.StepBack()) {
    }
}

void TArbeitsplatz::TypeIntoSchritt(int protokollRow, std::string text)
{
    TNotice notice(*this, TPart::Protokoll);
    protokoll_.SetSchritt(static_cast<std::size_t>(protokollRow), std::move(text));
}

void TArbeitsplatz::OperationFailed(const std::string& message)
{
    // A save that fails after the run did is no failure of a cell.
    const bool desLaufs = std::exchange(laufOperation_, false);
    if (ablauf_.State() != TAblaufState::Fehler)
        return;
    TNotice notice(*this, TPart::Ablauf);
    laufFehler_ = message;
    fehlerDesLaufs_ = desLaufs;
}

void TArbeitsplatz::ToggleHaltepunkt(int32_t row)
{
    TNotice notice(*this, TPart::Haltepunkte);
    haltepunkte_.Toggle(AddressOfRow(row));
}

void TArbeitsplatz::ClearHaltepunkte()
{
    TNotice notice(*this, TPart::Haltepunkte);
    haltepunkte_.Clear();
}

void TArbeitsplatz::StartVorfuehrung(const TAblaufSettings& settings)
{
    if (vorfuehrung_)
        return;
    TNotice notice(*this, kRunParts);
    const bool goesOn = ablauf_.IsRunning();
    StopForRun();
    if (!goesOn) {
        auto recording = history_.Record(TEditKind::Run);
        ablauf_.Start(settings);
    }
    vorfuehrung_ = true;
    freeStep_ = goesOn;
}

bool TArbeitsplatz::StepVorfuehrung()
{
    if (!vorfuehrung_)
        return false;
    TNotice notice(*this, kRunParts);
    return MayVorfuehrungStep() && TakeVorfuehrungStep();
}

bool TArbeitsplatz::BeginVorfuehrungStep()
{
    if (!vorfuehrung_)
        return false;
    TNotice notice(*this, kRunParts);
    return MayVorfuehrungStep();
}

bool TArbeitsplatz::FinishVorfuehrungStep()
{
    if (!vorfuehrung_)
        return false;
    TNotice notice(*this, kRunParts);
    return TakeVorfuehrungStep();
}

bool TArbeitsplatz::MayVorfuehrungStep()
{
    // Stopped first: it plays on only when the step may come.
    StopForRun();
    const bool mayPass = std::exchange(freeStep_, false);
    ablauf_.RereadBefehl();
    vorfuehrung_ = ablauf_.IsRunning() && (mayPass || !ablauf_.PauseAtHaltepunkt(haltepunkte_));
    return vorfuehrung_;
}

bool TArbeitsplatz::TakeVorfuehrungStep()
{
    auto recording = history_.RecordRunGoingOn();
    // Stopped before the step: one that fails ends the demonstration.
    StopForRun();
    // A demonstration stopped and played on within a step has passed its breakpoint.
    freeStep_ = false;
    ablauf_.Step();
    vorfuehrung_ = ablauf_.IsRunning();
    return vorfuehrung_;
}

void TArbeitsplatz::StopVorfuehrung()
{
    if (!vorfuehrung_)
        return;
    TNotice notice(*this, TPart::Ablauf);
    vorfuehrung_ = false;
    angehalten_ = ablauf_.IsRunning();
}

void TArbeitsplatz::OpenAufgabe(const std::string& path)
{
    TNotice notice(*this, TPart::Aufgabe);
    // Like a program file, a task comes from no FIFO or device that could hold the workplace.
    RefuseUnlessRegularFile(path);
    TAufgabe aufgabe = AufgabeLesen(path);
    if (aufgabe.Vorlage && LastProgramRow(table_) == 0)
        LoadVorlage(*aufgabe.Vorlage, notice);
    EndAufgabenVorhersage(notice);
    // A task that asks for predictions starts them afresh.
    if (aufgabe.Vorhersage) {
        notice.Add(TPart::Ablauf);
        vorhersage_.SwitchOn(aufgabe.Vorhersage);
    }
    pruefung_.Oeffnen(std::move(aufgabe));
}

void TArbeitsplatz::LoadVorlage(const std::string& path, TNotice& notice)
{
    // Loaded aside first: one that does not load leaves the table as it was.
    TPrgTable vorlage;
    LabelAddresses(vorlage);
    LoadProgram(vorlage, path, TLoadSource::NoSpecialFile);
    notice.Add({TPart::Table, TPart::Ablauf, TPart::FileName});
    StopAndForgetRun(notice);
    auto recording = history_.Record(TEditKind::Rows);
    history_.WillReplaceTable(vorlage);
    table_ = std::move(vorlage);
    fileName_ = path;
}

void TArbeitsplatz::CloseAufgabe()
{
    TNotice notice(*this, TPart::Aufgabe);
    EndAufgabenVorhersage(notice);
    pruefung_ = TAufgabenPruefung();
}

void TArbeitsplatz::EndAufgabenVorhersage(TNotice& notice)
{
    // The predictions a task asked for end with it.
    if (!pruefung_.Offen() || !pruefung_.Aufgabe().Vorhersage || !vorhersage_.IsOn())
        return;
    notice.Add(TPart::Ablauf);
    vorhersage_.SwitchOff();
}

void TArbeitsplatz::CheckAgainstAufgabe()
{
    if (!pruefung_.Offen())
        return;
    TNotice notice(*this, TPart::Aufgabe);
    pruefung_.Pruefen(table_);
}
