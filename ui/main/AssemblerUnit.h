#pragma once

#include "ui/ansicht/Ansicht.h"
#include "ui/frame/OnDemand.h"
#include "workplace/Arbeitsplatz.h"

#include <QMainWindow>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class TAblaufListView;
class TAblaufSteuerung;
class TAssemblerMenus;
class TAufgabeSteuerung;
class TProzessorSteuerung;
class TFileDialog;
class TInfoForm;
class TPrgStringGrid;
class TPrgTableModel;
class TProtokollModel;
class TSpeedButton;
class TSpinEdit;
class TZoomStyle;

// The main window: the program table on the left, the buttons and run
// settings in the middle, the run protocol on the right. Every handler only
// starts an operation of the table, the files or the interpreter, or hands
// the job to the part that owns it: the stepping run, the protocol's
// output, the task. What the pupil works on is the workplace's; the window
// forwards each handler to one of its operations and shows what they change
// through item models, as the workplace tells it. The controls stand in the client area; the menu
// bar lies above it in the window's frame, so the window is taller than
// its client area. Tests find the controls by their names.
class TAssemblerForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TAssemblerForm(QWidget* parent = nullptr);
    ~TAssemblerForm() override;

    // The info window that the question-mark button shows, handed over by
    // start-up, or the way to make it when something first needs it: the
    // button, or a zoom or look that it must take. Without one the button
    // does nothing.
    void SetInfoForm(TInfoForm* infoForm) { infoForm_ = TOnDemand<TInfoForm>(infoForm); }
    void SetInfoForm(std::function<TInfoForm*()> make) { infoForm_ = TOnDemand<TInfoForm>(std::move(make)); }
    // Loads the program file named on the command line as the load button
    // would load the chosen one; an error shows in the error box.
    void LoadStartFile(const QString& fileName);
    // Opens the task file named on the command line as "Aufgabe öffnen…"
    // would open the chosen one, its window beside this one.
    void OpenStartAufgabe(const QString& fileName);
    // The zoom and look of both windows; a change shows at once.
    TAnsicht& Ansicht() { return ansicht_; }

private:
    void PrgStringGridClick();
    void PrgStringGridKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void PrgStringGridPaste(const QString& Text);
    void CheckButtonClick();
    void AblaufButtonClick();
    void SpeichernSpeedButtonClick();
    void LadenSpeedButtonClick();
    void ResetButtonClick();
    void LoeschenButtonClick();
    void EinfuegenButtonClick();
    void InfoSpeedButtonClick();
    void RueckgaengigClick();
    void WiederholenClick();

    // Title, icon, font, look and place: the window before its controls.
    void SetUpFrame();
    void CreateClientArea();
    void CreateControls(QWidget* client);
    void CreateSettingControls(QWidget* client);
    void CreateProgramDialogs();
    // The parts that do the window's jobs, and the menu bar: the parts add
    // their items first, the window's own items close it.
    void CreateParts();
    void ConnectEvents();
    void SetTabOrder();

    void ShowZoom(double factor);
    void ZoomControls(double factor);
    // The largest zoom at which the window fits the screen it is on.
    int LargestZoomOnScreen() const;
    // The frame's new size: the zoom kept to the screen, the task window beside it.
    void FollowFrame();
    void ShowLook(TLook look);

    // The one way an event reaches a handler: an error stops the handler,
    // the views show what it did up to there, then the error box opens.
    void Ausfuehren(const std::function<void()>& handler);
    // The views of what an operation changed.
    void ShowChanges(TParts changed);
    TAblaufSettings AblaufSettings() const;

    // A program file's rows replace the table's, shown from the first; what
    // a failing load read stays.
    void LoadFile(const QString& fileName);

    // What the pupil works on; the window only shows it and hands it to its parts.
    TArbeitsplatz arbeitsplatz_;

    // The controls, in their designed order.
    TPrgStringGrid* PrgStringGrid;
    QPushButton* AblaufButton;
    TAblaufListView* AblaufListView;
    TSpinEdit* Speicher1SpinEdit;
    TSpinEdit* Speicher2SpinEdit;
    TSpinEdit* Speicher3SpinEdit;
    QLabel* Label1;
    QPushButton* CheckButton;
    TSpinEdit* EndlosSpinEdit;
    QCheckBox* BegrenzerCheckBox;
    QCheckBox* Speicher1CheckBox;
    QCheckBox* Speicher2CheckBox;
    QCheckBox* Speicher3CheckBox;
    TOnDemand<TFileDialog> OpenDialog;
    TOnDemand<TFileDialog> SaveDialog;
    TSpeedButton* LadenSpeedButton;
    TSpeedButton* SpeichernSpeedButton;
    QPushButton* ResetButton;
    QPushButton* EinfuegenButton;
    QPushButton* LoeschenButton;
    TSpeedButton* InfoSpeedButton;

    // How the window shows its data.
    TPrgTableModel* prgTableModel_;
    TProtokollModel* protokollModel_;
    TAnsicht ansicht_;
    TZoomStyle* zoomStyle_;
    TOnDemand<TInfoForm> infoForm_;
    bool showingZoom_ = false;
    int shownZoom_ = TAnsicht::kMinZoom; // what the controls and the frame show

    // The parts that own a job of the window and that the window calls on.
    TAblaufSteuerung* ablaufSteuerung_;
    TAufgabeSteuerung* aufgabeSteuerung_;
    TProzessorSteuerung* prozessorSteuerung_;
    TAssemblerMenus* assemblerMenus_;
};
