// The Windows-1252 to UTF-8 conversion, byte by byte and over mixed texts.
#include "base/Cp1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace {

// The system's own converter; it knows no character for the five bytes
// Windows-1252 leaves undefined, which stand for the C1 control of the
// same value.
std::string SystemUtf8Of(unsigned char byte)
{
    if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
        return {static_cast<char>(0xC2), static_cast<char>(byte)};
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPos = in;
    char* outPos = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const std::size_t result = iconv(converter, &inPos, &inLeft, &outPos, &outLeft);
    iconv_close(converter);
    return result == static_cast<std::size_t>(-1) ? "(no conversion)" : std::string(out, outPos);
}

TEST(Cp1252Test, EveryByteBecomesTheSystemsUtf8AndComesBack)
{
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(Cp1252ToUtf8(text), SystemUtf8Of(byte)) << "byte " << value;
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(text)), text) << "byte " << value;
    }
}

TEST(Cp1252Test, MixedTextsConvertAsTheirBytesOneByOne)
{
    std::string all;
    for (int value = 255; value >= 0; --value)
        all += static_cast<char>(value);
    const std::string texts[] = {"", "MOV 0", "\x80", "Gr\xF6\xDF" "e \x84gut\x93!", "ab\x9F\x81\x01" "cd", all,
                                 std::string(100, 'x') + "\xE4" + std::string(100, 'y')};
    for (const std::string& text : texts) {
        std::string expected;
        for (char c : text)
            expected += Cp1252ToUtf8(std::string(1, c));
        EXPECT_EQ(Cp1252ToUtf8(text), expected) << text;
        std::string appended = "kept";
        AppendCp1252AsUtf8(appended, text);
        EXPECT_EQ(appended, "kept" + expected) << text;
    }
}

} // namespace
