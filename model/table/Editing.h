#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TPrgTable;

// The editing operations of the main window; each works only through the
// table and raises KelvaroError at the step where it fails.
void LabelAddresses(TPrgTable& table);      // header texts and labels of the shown rows
void GrowIfLastRowFilled(TPrgTable& table); // one labelled row when the last row holds text
void ClearProgram(TPrgTable& table);        // "Neu"
void InsertTwoRows(TPrgTable& table);       // "2 Zeilen einfügen"
void DeleteTwoRows(TPrgTable& table);       // "2 Zeilen löschen"
// The first row of the pair that those two insert or delete: the current
// row's pair, and for an insert on an even row the pair after it.
int32_t PairToInsert(const TPrgTable& table);
int32_t PairToDelete(const TPrgTable& table);

// A pasted text: its lines, ended by CR LF, LF or CR, fill the content
// cells from the current row down, one line each, so that no cell takes a
// line break; a break at the very end begins no further line. A line below
// the last row first adds a labelled row, as typing the lines one after
// another grows the table.
void FillRowsWithLines(TPrgTable& table, std::string_view text);

// The last row whose content cell holds text; 0 (the header row) when the
// table holds no program.
int32_t LastProgramRow(const TPrgTable& table);

// The header texts "HS" and "Inhalt" in row 0.
void WriteHeaderRow(TPrgTable& table);

// The HS label that editing and loading write into column 0 of a row: its
// address row + 899 as decimal text.
std::string AddressLabel(int32_t row);
