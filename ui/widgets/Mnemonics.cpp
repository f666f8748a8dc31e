#include "Mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

constexpr auto kWatched = "mnemonicsWatched";
constexpr auto kPlainText = "mnemonicPlainText";
constexpr auto kGivenText = "mnemonicGivenText";

// The part of a text that the menu shows as its name; a tab starts the keys.
qsizetype NameLength(const QString& text)
{
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text.size() : tab;
}

// The letter after a single "&", lower-cased; a null character for none.
QChar MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i; // "&&" is an ampersand shown
    }
    return {};
}

// Where the text's letter goes: a free word start first, then any free letter.
qsizetype FreeLetter(const QString& text, const QSet<QChar>& taken)
{
    const qsizetype length = NameLength(text);
    for (bool wordStartsOnly : {true, false})
        for (qsizetype i = 0; i < length; ++i) {
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            if (text[i].isLetterOrNumber() && (wordStart || !wordStartsOnly) && !taken.contains(text[i].toLower()))
                return i;
        }
    return -1;
}

QList<QAction*> Named(const QList<QAction*>& actions)
{
    QList<QAction*> named;
    for (QAction* action : actions)
        if (!action->isSeparator() && !action->text().isEmpty())
            named.append(action);
    return named;
}

// Gives each action without a letter a free one; the actions changed.
QList<QAction*> Give(const QList<QAction*>& actions)
{
    QSet<QChar> taken;
    for (const QAction* action : actions)
        if (const QChar letter = MnemonicOf(action->text()); !letter.isNull())
            taken.insert(letter);
    QList<QAction*> changed;
    for (QAction* action : actions) {
        QString text = action->text();
        if (text.contains(u'&'))
            continue;
        const qsizetype at = FreeLetter(text, taken);
        if (at < 0)
            continue;
        taken.insert(text[at].toLower());
        action->setText(text.insert(at, u'&'));
        changed.append(action);
    }
    return changed;
}

void GiveWhileOpen(QMenu* menu)
{
    const QList<QAction*> actions = Named(menu->actions());
    for (QAction* action : actions) {
        if (action->menu())
            GiveMnemonicsWhileOpen(action->menu());
        action->setProperty(kPlainText, action->text());
    }
    for (QAction* action : Give(actions))
        action->setProperty(kGivenText, action->text());
}

void TakeBack(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const QVariant given = action->property(kGivenText);
        // An item renamed while the menu was open keeps its new text.
        if (given.isValid() && action->text() == given.toString())
            action->setText(action->property(kPlainText).toString());
        action->setProperty(kGivenText, {});
        action->setProperty(kPlainText, {});
    }
}

} // namespace

void GiveMnemonicsWhileOpen(QMenu* menu)
{
    if (menu->property(kWatched).toBool())
        return;
    menu->setProperty(kWatched, true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { GiveWhileOpen(menu); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { TakeBack(menu); });
}

void GiveTitleMnemonics(QMenuBar* bar)
{
    Give(Named(bar->actions()));
}
