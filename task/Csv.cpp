#include "Csv.h"

#include "base/Conversion.h"
#include "base/Cp1252.h"
#include "interpreter/AblaufProtokoll.h"
#include "model/FileWriting.h"

namespace {

bool LooksLikeFormula(const std::string& field)
{
    return !field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos
           && !TryTextToWord(field);
}

std::string CsvField(const std::string& field)
{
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

TTextTabelle ProtokollTabelle(const TAblaufProtokoll& protokoll)
{
    TTextTabelle rows{InUtf8(protokoll.Captions())};
    for (const TAblaufRow& row : protokoll.Rows()) {
        std::vector<std::string> fields;
        for (const TSharedText& field : row.All())
            fields.push_back(Cp1252ToUtf8(field.View()));
        rows.push_back(std::move(fields));
    }
    return rows;
}
