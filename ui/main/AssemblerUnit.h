#pragma once

#include "ui/ansicht/Ansicht.h"
#include "ui/frame/HandlerRun.h"
#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "interpreter/Haltepunkte.h"
#include "model/PrgTable.h"
#include "task/Pruefung.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QCheckBox;
class QMenu;
class QLabel;
class QPushButton;
class TAblaufListView;
class TAblaufSteuerung;
class TAufgabeSteuerung;
class TFileDialog;
class TMenuLeiste;
class TInfoForm;
class TPrgStringGrid;
class TPrgTableModel;
class TProtokollAusgabe;
class TProtokollModel;
class TSpeedButton;
class TSpinEdit;
class TZoomStyle;

// The main window: the program table on the left, the buttons and run
// settings in the middle, the run protocol on the right. Every handler only
// starts an operation of the table, the files or the interpreter; the
// window holds the table and the protocol, shown through item models.
// The controls stand in the client area; the menu bar lies above it in
// the window's frame, so the window is taller than its client area.
class TAssemblerForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TAssemblerForm(QWidget* parent = nullptr);
    ~TAssemblerForm() override;

    // The info window that the question-mark button shows; start-up creates
    // it after this window and hands it over. Without one the button does nothing.
    void SetInfoForm(TInfoForm* infoForm) { infoForm_ = infoForm; }
    // Loads the program file named on the command line as the load button
    // would load the chosen one; an error shows in the error box.
    void LoadStartFile(const QString& fileName);
    // The zoom and look of both windows; a change shows at once.
    TAnsicht& Ansicht() { return ansicht_; }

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
    TFileDialog* OpenDialog;
    TFileDialog* SaveDialog;
    TSpeedButton* LadenSpeedButton;
    TSpeedButton* SpeichernSpeedButton;
    QPushButton* ResetButton;
    QPushButton* EinfuegenButton;
    QPushButton* LoeschenButton;
    TSpeedButton* InfoSpeedButton;

    void PrgStringGridClick();
    void PrgStringGridKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void PrgStringGridPaste(const QString& Text);
    void FormCreate();
    void CheckButtonClick();
    void AblaufButtonClick();
    void SpeichernSpeedButtonClick();
    void LadenSpeedButtonClick();
    void ResetButtonClick();
    void LoeschenButtonClick();
    void EinfuegenButtonClick();
    void InfoSpeedButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window as a whole.
    // Title, icon, font, look and place: the window before its controls.
    void SetUpFrame();
    void CreateClientArea();
    void ShowZoom(double factor);
    void ShowLook(TLook look);
    // The one way an event reaches a handler: an error stops the handler,
    // the views show what it did up to there, then the error box opens.
    void Ausfuehren(const std::function<void()>& handler);
    // Ausfuehren for the parts of the window.
    THandlerRun HandlerRun();
    void SyncModels();
    TAblaufSettings AblaufSettings() const;

    // The controls.
    void CreateControls(QWidget* client);
    void CreateProgramDialogs();
    void CreateSettingControls(QWidget* client);
    void ConnectEvents();
    void SetTabOrder();
    void ZoomControls(double factor);

    // The parts that do the window's jobs, and the menu bar: the parts add
    // their items first, the window's own items close it.
    void CreateParts();

    // The program, a task and the protocol's output.
    void LoadFile(const QString& fileName);
    // Inserts or deletes a pair of rows, unless a demonstration runs.
    void ZeilenpaarAendern(void (*aendern)(TPrgTable&));
    // A task's starting program replaces the empty table; one that does not
    // load leaves the table as it was.
    void VorlageLaden(const std::string& path);

    TPrgTable prgTable_;
    TAblaufProtokoll ablaufProtokoll_;
    THaltepunkte haltepunkte_;
    TAblauf ablauf_{prgTable_, ablaufProtokoll_};
    TAblaufSteuerung* ablaufSteuerung_;
    TProtokollAusgabe* protokollAusgabe_;
    TAufgabeSteuerung* aufgabeSteuerung_;
    TPrgTableModel* prgTableModel_;
    TProtokollModel* protokollModel_;
    TMenuLeiste* menuLeiste_;
    TInfoForm* infoForm_ = nullptr;
    TAufgabenPruefung pruefung_;
    // The file last loaded or saved, named on paper; empty before any.
    QString programmDatei_;
    TAnsicht ansicht_;
    TScreenFit screenFit_;
    TZoomStyle* zoomStyle_;
};
