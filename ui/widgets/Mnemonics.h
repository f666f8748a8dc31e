#pragma once

class QMenu;
class QMenuBar;

// Underlined letters, as Qt menus show them, given in one place to every
// item, whoever added it: each item gets the first letter of one of its
// words that no other item of its menu has, else any such letter; a text
// that has one already keeps it. The items get their letters while the menu
// is open, from the texts as they stand then (an item renamed later gets
// one too), and their plain texts back when it closes, for whoever reads
// them. Its submenus get theirs as they open.
void GiveMnemonicsWhileOpen(QMenu* menu);
// The menu titles of the bar keep the letters they get: Alt opens a menu by them.
void GiveTitleMnemonics(QMenuBar* bar);
