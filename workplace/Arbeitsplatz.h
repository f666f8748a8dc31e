#pragma once

#include "EditHistory.h"
#include "Parts.h"
#include "Vorhersage.h"
#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Haltepunkte.h"
#include "model/table/PrgTable.h"
#include "model/files/ProgramFile.h"
#include "task/Pruefung.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the pupil works on, below any window: the program table, the run
// and its protocol, the breakpoints, the open task and its check, the name
// of the program file, and whether a demonstration plays (its clock is the
// front end's). Each operation is one thing the user does, with every step
// the window takes for it. A failure is a KelvaroError with the German
// message, which no operation catches; what the operation did before it
// stays done. At the end of each operation that changed something, a
// failed one too, every listener hears once which parts changed.
class TArbeitsplatz {
public:
    // Called with the parts an operation changed; it must not throw, as it
    // is called while a failure travels on too.
    using TListener = std::function<void(TParts)>;

    // The table labelled, as the window's creation leaves it; what undo and
    // redo keep takes at most undoBytes, and with 0 nothing is kept.
    explicit TArbeitsplatz(std::size_t undoBytes = TEditHistory::kLimitBytes);
    TArbeitsplatz(const TArbeitsplatz&) = delete;
    TArbeitsplatz& operator=(const TArbeitsplatz&) = delete;

    void Listen(TListener listener);

    const TPrgTable& Table() const { return table_; }
    const TAblaufProtokoll& Protokoll() const { return protokoll_; }
    const TAblauf& Ablauf() const { return ablauf_; }
    const THaltepunkte& Haltepunkte() const { return haltepunkte_; }
    const TAufgabenPruefung& Pruefung() const { return pruefung_; }
    // The program file last loaded or saved, as its path was given; empty before any.
    const std::string& FileName() const { return fileName_; }
    bool IsVorfuehrungPlaying() const { return vorfuehrung_; }
    const TVorhersageModus& Vorhersage() const { return vorhersage_; }
    // Whether the next single step waits for a guess: the prediction mode
    // is on, a stepping run stands before a step it asks for, and no
    // demonstration plays.
    bool IsVorhersageAsked() const;
    // The status line: the machine during a stepping run, why a run ended,
    // the error that ended it as the error box shows it, or the edit that
    // dropped it. The window asks for its own form of the run's texts.
    std::string StatusText(TStatusForm form = TStatusForm::Text) const;
    // The rows a run marks, -1 for none: the command the next step executes,
    // the cell the last step wrote (also once the run ended, until the next
    // edit), and after an error the cell whose text failed (until the next
    // edit or run step).
    int32_t NextBefehlRow() const;
    int32_t WrittenRow() const;
    int32_t FehlerRow() const;
    // The row of the command that the step in protocol row `protokollRow`
    // executed; -1 for the starting row and for a row that is none.
    int32_t BefehlRowOfStep(int protokollRow) const;

    // The program. Loading, "Neu" and a pair of rows inserted or deleted
    // forget a stepping run: no step back may write into what took the old
    // program's place. What is typed or pasted the run reads at its next
    // step. A demonstration takes no edits.
    void Load(const std::string& path, TLoadSource source = TLoadSource::NoSpecialFile);
    void Save(const std::string& path);
    void NewProgram();
    void InsertTwoRows();
    void DeleteTwoRows();
    void TypeIntoCell(int32_t row, std::string_view text);
    void ChooseRow(int32_t row);
    // At every key pressed and every click in the table: it grows by a
    // labelled row when its last row holds text.
    void KeyOrClickInTable();
    void Paste(std::string_view text);
    // "Prg-Check": ends a stepping run and gives the notices, one per box.
    std::vector<std::string> PrgCheck();

    // "Rückgängig" and "Wiederholen": the table and its breakpoints back
    // to before, or again to after, the last change (an edit, rows, a load,
    // a task's starting program, a run's writes). An edit of cells a run
    // reads at its next step, as a typed one; taking back moved rows or a
    // run's writes ends a stepping run, which the table no longer matches.
    // A demonstration takes neither.
    void Undo();
    void Redo();
    bool CanUndo() const { return !vorfuehrung_ && history_.CanUndo(); }
    bool CanRedo() const { return !vorfuehrung_ && history_.CanRedo(); }
    const TEditHistory& History() const { return history_; }

    // The run. Each of these stops a demonstration first.
    // "Ablauf starten": a new run, up to the first breakpoint or its end.
    void Run(const TAblaufSettings& settings);
    // "Starten": a stepping run goes on to the next breakpoint or its end;
    // without one, as Run.
    void Continue(const TAblaufSettings& settings);
    // The first single step starts the run; each further one executes a command.
    void SingleStep(const TAblaufSettings& settings);
    // A single step with the pupil's guess of it, checked once the step
    // is taken; a step that fails is not scored. A step that is not asked
    // for is an ordinary single step.
    void StepWithVorhersage(const TAblaufSettings& settings, const TVorhersage& vorhersage);
    // "Vorhersage" in the "Ablauf" menu; on, it asks for every step, or
    // for the steps the open task names.
    void SwitchVorhersage(bool on);
    void StepBack();
    // "Zurück bis hier": back to the step of protocol row `protokollRow`.
    void StepBackTo(int protokollRow);
    // The user overwrites a step number in the protocol; nothing reads it back.
    void TypeIntoSchritt(int protokollRow, std::string text);
    // The frame that caught an operation's failure hands its message here:
    // when it ended the run, the status line shows it.
    void OperationFailed(const std::string& message);

    void ToggleHaltepunkt(int32_t row);
    void ClearHaltepunkte();

    // "Vorführen": a stepping run plays on, its first step passing the
    // breakpoint it stands at; without one a new run starts.
    void StartVorfuehrung(const TAblaufSettings& settings);
    // One step of the demonstration, at each tick of its clock; it stops
    // at a breakpoint and at the end. Whether it plays on.
    bool StepVorfuehrung();
    // The same step in two halves, for a view that plays its phases in
    // between: whether the step begins (not at a breakpoint, not at the
    // end), then the step; each says whether the demonstration plays on.
    bool BeginVorfuehrungStep();
    bool FinishVorfuehrungStep();
    // "Anhalten"; the run stays where it is.
    void StopVorfuehrung();

    // A task, read in full before anything changes. Its starting program
    // replaces a table that holds no program, as a load does.
    void OpenAufgabe(const std::string& path);
    void CloseAufgabe();
    // Every case runs on a copy: the table, the protocol and the run stay.
    void CheckAgainstAufgabe();

private:
    class TNotice;

    void StopAndForgetRun(TNotice& notice);
    // Before an operation of the run: the demonstration stops, and the marks
    // kept from the run's end follow the run again.
    void StopForRun();
    std::string FehlerText(TStatusForm form) const;
    bool MayVorfuehrungStep();
    bool TakeVorfuehrungStep();
    void ChangeRowPair(void (*change)(TPrgTable&), int32_t pair, int32_t by, std::string_view warum);
    void LoadVorlage(const std::string& path, TNotice& notice);
    void EndAufgabenVorhersage(TNotice& notice);
    void StepHistory(std::optional<TEditKind> (TEditHistory::*step)(), std::string_view warum);
    void Notify(TParts changed) const;

    TPrgTable table_;
    TAblaufProtokoll protokoll_;
    TAblauf ablauf_{table_, protokoll_};
    THaltepunkte haltepunkte_;
    TEditHistory history_;
    TAufgabenPruefung pruefung_;
    TVorhersageModus vorhersage_;
    std::string fileName_;
    std::string laufFehler_;    // the error that ended the run
    std::string laufVergessen_; // why a stepping run was dropped, for the status line
    bool vorfuehrung_ = false;
    bool freeStep_ = false;       // the demonstration's next step may pass a breakpoint
    bool angehalten_ = false;     // the user stopped the demonstration part-way
    bool editiert_ = false;       // the table was edited since the last operation of the run
    bool laufOperation_ = false;  // the last operation was one of the run's
    bool fehlerDesLaufs_ = false; // laufFehler_ is the failed step's own, not a later failure's
    std::vector<TListener> listeners_;
};
