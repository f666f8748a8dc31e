#pragma once

class TAnsicht;
class TMenuLeiste;

// The "Ansicht" menu: zoom in (as far as the window fits its screen), out
// and back to the original size, the three looks, one of them checked, and
// the board bar, checked while it shows. The items follow the view
// settings, whoever changes them.
void AddAnsichtMenu(TMenuLeiste& menus, TAnsicht& ansicht);
