// Arbitrary bytes as a cell text (Windows-1252) and as a file name (meant
// to be UTF-8), through the forms kelvaro-run prints and the report holds.
// What comes out must be UTF-8 without a control character, and the fast
// passes over ASCII must give what the bytes give one by one.
#include "ErrorOf.h"
#include "base/Cp1252.h"
#include "base/Cp1252Table.h"
#include "base/VisibleText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Every sequence well-formed, and no control when `visible`.
void ExpectUtf8(std::string_view text, bool visible)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = Cp1252Table::NextCodePoint(text, pos);
        Require(cp != Cp1252Table::kMalformed);
        Require(!visible || !VisibleText::IsControl(cp));
    }
}

void CheckCellText(std::string_view bytes)
{
    // In a room of exactly the promised size, so that the sanitizer sees
    // any byte written beyond it.
    std::string room(kVisibleUtf8BytesPerCp1252Byte * bytes.size(), '\0');
    const std::string shown(room.data(), WriteCp1252AsVisibleUtf8(room.data(), bytes));
    ExpectUtf8(shown, true);
    std::string byteByByte;
    for (char c : bytes)
        byteByByte += Cp1252ToVisibleUtf8(std::string_view(&c, 1));
    Require(shown == byteByByte);
}

void CheckFileName(std::string_view bytes)
{
    const std::string valid = ValidUtf8(bytes);
    ExpectUtf8(valid, false);
    Require(ValidUtf8(valid) == valid);
    const std::string visible = VisibleUtf8(bytes);
    ExpectUtf8(visible, true);
    Require(VisibleUtf8(valid) == visible);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckCellText(bytes);
    CheckFileName(bytes);
    return 0;
}
