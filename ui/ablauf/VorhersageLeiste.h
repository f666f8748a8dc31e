#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class TVorhersageModus;
struct TVorhersage;

// The prediction beside the status line: the fields for the next step's
// BZ and AC (and the cell it writes, with the number written), and under
// them the verdict of the last guess, what was right in green and what was
// wrong in red, with the score. It shows what the workplace holds; reading
// the guess out of the fields is its only job of its own.
class TVorhersageLeiste : public QWidget {
    Q_OBJECT
public:
    explicit TVorhersageLeiste(QWidget* parent);

    QLineEdit* BzEdit;
    QLineEdit* AcEdit;
    QLineEdit* ZelleEdit;
    QLineEdit* WertEdit;
    QLabel* ErgebnisLabel;

    // The fields for step `schritt` of the run, 0 when no step is asked
    // for; those of the cell when the step writes one. A step asked for
    // anew gets empty fields and the focus.
    void Ask(int32_t schritt, bool zelle);
    // The verdict of the mode's last guess when it belongs to step
    // `schritt`, with the score; otherwise what to do.
    void ShowErgebnis(const TVorhersageModus& modus, int32_t schritt);
    // The guess in the fields; nothing while a field holds no number, that
    // field then focused and named.
    std::optional<TVorhersage> Read();

signals:
    // Enter in one of the fields.
    void Abgegeben();

protected:
    // A new font sizes the fields; a new look colours the verdict.
    void changeEvent(QEvent* event) override;

private:
    void Arrange();
    void FitFields();
    QString ErgebnisHtml() const;

    QLabel* zelleLabel_;
    QLabel* wertLabel_;
    int32_t schritt_ = 0;
    const TVorhersageModus* modus_ = nullptr;
    QString hinweis_; // what to do, when no verdict is shown
};
