/*
 * Looks through a program's command cells for texts that name no command and words the result as
 * notices.
 */
#include "PrgCheck.h"

#include "Befehle.h"
#include "base/Conversion.h"
#include "base/Texts.h"
#include "model/table/Address.h"
#include "model/table/PrgTable.h"

std::vector<int32_t> PrgCheck(const TPrgTable& table)
{
    std::vector<int32_t> unknown;
    // Commands stand in every second row from 1; the rows between are not looked at.
    for (int32_t row = 1; row < table.RowCount(); row += 2) {
        const std::string_view text = table.GetCell(kContentColumn, row);
        // Any piece of the joined names passes, so "ov 1" is not reported.
        if (!text.empty() && PositionInBefehlsListe(UpperCase(text)) == 0)
            unknown.push_back(AddressOfRow(row));
    }
    return unknown;
}

std::vector<std::string> PrgCheckNotices(const std::vector<int32_t>& unknownAt)
{
    if (unknownAt.empty())
        return {Texts::kNoUnknownCommands};
    std::vector<std::string> notices;
    for (int32_t address : unknownAt)
        notices.push_back(Filled(Texts::kUnknownCommand.View(), WordToText(address)));
    return notices;
}
