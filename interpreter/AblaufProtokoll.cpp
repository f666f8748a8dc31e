/*
 * Maps a column number, counted from 0, to one text of a protocol row.
 */
#include "AblaufProtokoll.h"

const std::string& TAblaufProtokoll::Field(const TAblaufRow& row, int column)
{
    switch (column) {
    case 0: return row.Schritt;
    case 1: return row.BZ;
    case 2: return row.AC;
    case 3: return row.Speicher1;
    case 4: return row.Speicher2;
    // Any number outside 0 to 4 ends here, so 5, 6 and -1 give the same text.
    default: return row.Speicher3;
    }
}
