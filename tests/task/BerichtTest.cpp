// The class report and the protocol as CSV, byte for byte.

#include "TestFiles.h"
#include "TestSupport.h"

#include "interpreter/Ablauf.h"
#include "interpreter/AblaufProtokoll.h"
#include "task/Bericht.h"

#include <gtest/gtest.h>

using namespace coretest;

namespace {

const std::string kBom = "\xEF\xBB\xBF";

TEST(Csv, SemicolonsCrLfAndAByteOrderMark)
{
    struct Case {
        const char* name;
        TTextTabelle rows;
        std::string bytes;
    };
    const Case cases[] = {
        {"plain", {{"a", "b"}, {"", "c"}}, kBom + "a;b\r\n;c\r\n"},
        {"umlauts stay UTF-8", {{"F\xC3\xA4lle"}}, kBom + "F\xC3\xA4lle\r\n"},
        {"separator and quote are quoted", {{"a;b", "say \"hi\""}}, kBom + "\"a;b\";\"say \"\"hi\"\"\"\r\n"},
        {"line breaks are quoted", {{"a\r\nb", "c\nd"}}, kBom + "\"a\r\nb\";\"c\nd\"\r\n"},
        {"numbers stay numbers", {{"-5", "+5", "-2147483648"}}, kBom + "-5;+5;-2147483648\r\n"},
        {"formulas are defused", {{"=1+1", "@A1", "-x", "+A1"}}, kBom + "'=1+1;'@A1;'-x;'+A1\r\n"},
        {"defused and quoted", {{"=A1;B1"}}, kBom + "\"'=A1;B1\"\r\n"},
        {"no rows", {}, kBom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvText(c.rows), c.bytes);
    }
}

TEST(Csv, ProtocolHasItsCaptionsAsHeaderLine)
{
    TPrgTable table;
    LoadCells(table, {"MOV 0", "-3", "STO", "950", ""});
    table.SetCell(1, RowOf(951), "\xC4");
    TAblaufSettings settings;
    settings.Speicher[0] = {true, 950};
    settings.Speicher[2] = {true, 951};
    TAblaufProtokoll protokoll;
    AblaufStarten(table, settings, protokoll);
    EXPECT_EQ(CsvText(ProtokollTabelle(protokoll)), kBom
                                                        + "Schritt;BZ;AC;950;;951\r\n"
                                                          "0;;0;;;\xC3\x84\r\n"
                                                          "1;900;-3;;;\xC3\x84\r\n"
                                                          "2;902;-3;-3;;\xC3\x84\r\n");
}

class Report : public ::testing::Test {
protected:
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = ::testing::TempDir() + name;
        WriteBytes(path, bytes);
        return path;
    }
};

TEST_F(Report, OneLinePerFileWithTheSummaryAndEachCase)
{
    const TAufgabe aufgabe = AufgabeAusText("titel = \"Summe\"\n"
                                            "[[fall]]\nvorher = { 950 = 3, 951 = 4 }\nnachher = { 952 = 7 }\n"
                                            "[[fall]]\nvorher = { 950 = 0, 951 = 0 }\nnachher = { 952 = 0 }\n",
                                            "summe.aufgabe");
    const std::string richtig = File("richtig.asm", "Inhalt\r\nMOV 1\r\n950\r\nADD 1\r\n951\r\nSTO\r\n952\r\n\r\n");
    const std::string falsch = File("falsch.asm", "Inhalt\r\nMOV 1\r\n950\r\nSTO\r\n952\r\n\r\n");
    const std::string fehlt = ::testing::TempDir() + "fehlt.asm";
    std::vector<TAbgabe> abgaben;
    for (const std::string& datei : {richtig, falsch, fehlt})
        abgaben.push_back(AbgabePruefen(datei, aufgabe));
    EXPECT_EQ(CsvText(BerichtTabelle(aufgabe, abgaben)),
              kBom + "Datei;Ergebnis;Fall 1;Fall 2\r\n"
                  + richtig + ";2 von 2 F\xC3\xA4llen bestanden;bestanden;bestanden\r\n"
                  + falsch + ";1 von 2 F\xC3\xA4llen bestanden;952: erwartet \xE2\x80\x9E" "7\xE2\x80\x9C, erhalten \xE2\x80\x9E"
                  "3\xE2\x80\x9C;bestanden\r\n"
                  + fehlt + ";nicht geladen: Datei nicht gefunden.\r\n");
}

TEST_F(Report, AFileWithoutProgramLinesIsReportedAsNotLoaded)
{
    const TAufgabe aufgabe = AufgabeAusText("titel = \"t\"\n[[fall]]\nnachher = { AC = 0 }\n", "t.aufgabe");
    const TAbgabe abgabe = AbgabePruefen(File("leer.asm", "Inhalt\r\n"), aufgabe);
    EXPECT_EQ(abgabe.ladefehler, kFixedRowsError + "."); // as the error box shows it
    EXPECT_TRUE(abgabe.ergebnisse.empty());
}

} // namespace
