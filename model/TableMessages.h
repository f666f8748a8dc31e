#pragma once

// German texts of the table's errors, in Windows-1252.
namespace TableMessages {
inline constexpr const char* kIndexError = "Listenindex \xFC" "berschreitet das Maximum (%d)";
inline constexpr const char* kFixedRowsError =
    "Die Anzahl fester Zeilen mu\xDF kleiner als die Zeilenanzahl sein";
}
