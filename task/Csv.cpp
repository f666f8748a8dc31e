/*
 * Turns tables of UTF-8 strings into semicolon-separated text, writes that text to disk and builds
 * such a table from the protocol of a run. CsvText sends every field through CsvField, which deals
 * with formulas first and quoting second. ProtokollTabelle converts from Windows-1252 while it
 * builds its rows, so the CSV functions need no conversion of their own.
 */
#include "Csv.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "interpreter/AblaufProtokoll.h"
#include "model/files/FileWriting.h"

namespace {

// Only the first character decides, unless the whole field reads as a number: -4 stays a number,
// -A1 counts as a formula.
bool LooksLikeFormula(const std::string& field)
{
    return !field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos
           && !TryTextToWord(field);
}

std::string CsvField(const std::string& field)
{
    // The apostrophe has to come before the quoting, so that it lands inside the quotes: =A1;B1
    // becomes "'=A1;B1".
    const std::string text = LooksLikeFormula(field) ? "'" + field : field;
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

template <typename Texts>
std::vector<std::string> InUtf8(const Texts& cp1252)
{
    std::vector<std::string> fields;
    for (const std::string& text : cp1252)
        fields.push_back(Cp1252ToUtf8(text));
    return fields;
}

} // namespace

std::string CsvText(const TTextTabelle& rows)
{
    std::string text = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& row : rows) {
        // Empty before the first field, so a row of three fields gets two semicolons and an empty
        // row just its CR LF.
        const char* separator = "";
        for (const std::string& field : row) {
            text += separator;
            text += CsvField(field);
            separator = ";";
        }
        text += "\r\n";
    }
    return text;
}

// Written as a program is saved: a failed write leaves the old file whole.
void CsvSpeichern(const std::string& path, const TTextTabelle& rows)
{
    WriteProgramFile(path, CsvText(rows));
}

TTextTabelle ProtokollTabelle(const TAblaufProtokoll& protokoll, TColumnChoice choice)
{
    std::vector<TAblaufColumn> columns;
    for (std::size_t column = 0; column < kAblaufColumns; ++column)
        columns.push_back(TAblaufColumn(column));
    if (choice == TColumnChoice::Captioned)
        columns = protokoll.CaptionedColumns();
    std::vector<std::string> captions;
    for (TAblaufColumn column : columns)
        captions.push_back(protokoll.Captions()[std::size_t(column)]);
    TTextTabelle rows{InUtf8(captions)};
    for (const TAblaufRow& row : protokoll.Rows()) {
        std::vector<std::string> fields;
        for (TAblaufColumn column : columns)
            fields.push_back(Cp1252ToUtf8(row[column].View()));
        rows.push_back(std::move(fields));
    }
    return rows;
}
