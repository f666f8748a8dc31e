#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class TZoomStyle;
enum class TLook;

// The maker's web address, shown in the info window and named in the main
// window's caption.
QString MakerWebAddress();

// The info window: a fixed German help text on the machine and its
// commands in eighteen labels. Sizeable; scroll bars appear when it is made
// smaller than the text. Closing it only hides it, and it never ends the
// program.
class TInfoForm : public QWidget {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;

    // Every place, size and font as designed times the factor.
    void SetZoom(double factor);
    // The window and its web address in the colours of a look.
    void ShowLook(TLook look);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateLabels();
    void PlaceLabels();

    QWidget* labels_ = nullptr;
    double zoom_ = 1.0;
    bool frameFitted_ = false;
    TZoomStyle* zoomStyle_;
};
