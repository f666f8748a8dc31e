// tight_runner: the tight reference machine (bench/TightReference.h) as a
// process, for runner_timing to compare kelvaro-run against. It reads a
// program file, runs it watching the cells of --watch and prints the bytes
// kelvaro-run prints by default: a line of captions, then a line per
// protocol row, six tab-separated UTF-8 fields each.
//
//   tight_runner [--watch ADDR]... PROGRAM.asm
//
// Minimal on purpose: it takes no other option and knows only what the
// machine knows. An unusable argument, a file that cannot be read, a file
// without a program line and what the machine refuses end it with a plain
// message on standard error and exit code 1 (2 for the arguments), not in
// kelvaro-run's words.

#include "TightReference.h"
#include "base/Cp1252Table.h"
#include "base/Texts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TOptions {
    tight::TWatches watches;
    std::string program;
};

std::optional<int32_t> WatchAddress(std::string_view text)
{
    int32_t address = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), address);
    if (error != std::errc() || end != text.data() + text.size() || address < 901 || address > 999)
        return std::nullopt;
    return address;
}

std::optional<TOptions> OptionsOf(const std::vector<std::string_view>& args)
{
    TOptions options;
    std::size_t watches = 0;
    for (std::size_t pos = 0; pos < args.size(); ++pos) {
        if (args[pos] != "--watch") {
            if (!options.program.empty() || args[pos].starts_with("-"))
                return std::nullopt;
            options.program = args[pos];
            continue;
        }
        const std::optional<int32_t> address = ++pos < args.size() ? WatchAddress(args[pos]) : std::nullopt;
        if (!address || watches == tight::kWatches)
            return std::nullopt;
        options.watches[watches++] = *address;
    }
    if (options.program.empty())
        return std::nullopt;
    return options;
}

std::optional<std::string> FileBytes(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    std::error_code unknownSize;
    const std::uintmax_t size = std::filesystem::file_size(path, unknownSize);
    if (!unknownSize)
        bytes.reserve(static_cast<std::size_t>(size));
    std::array<char, 1 << 16> block;
    for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), file)) > 0;)
        bytes.append(block.data(), got);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}

// A line without its line end; a CR elsewhere in it is no part of the text.
std::string_view LineText(std::string_view line, std::string& withoutCr)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.find('\r') == std::string_view::npos)
        return line;
    withoutCr.clear();
    for (char c : line)
        if (c != '\r')
            withoutCr += c;
    return withoutCr;
}

// The program file's lines after the first, one per row from address 900
// on, under the header text a load writes. A line ends at LF; a Ctrl-Z
// where a line would begin ends the file.
tight::TTable TableOf(std::string_view bytes)
{
    tight::TTable table;
    table.Reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    table.AppendRow(Texts::kContentHeader.View());
    std::string withoutCr;
    bool header = true;
    for (std::size_t begin = 0; begin < bytes.size() && bytes[begin] != '\x1A';) {
        const std::size_t end = std::min(bytes.find('\n', begin), bytes.size());
        if (!header)
            table.AppendRow(LineText(bytes.substr(begin, end - begin), withoutCr));
        header = false;
        begin = end + 1;
    }
    if (table.RowCount() == 1)
        throw tight::TTightError("the program file holds no line after its first");
    return table;
}

// The UTF-8 bytes of each Windows-1252 byte, worked out when compiling.
struct TUtf8 {
    std::array<char, 3> bytes{}; // the unused ones 0
    std::size_t size = 0;
};

consteval std::array<TUtf8, 256> MakeUtf8()
{
    std::array<TUtf8, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char32_t cp = Cp1252Table::CodePointOf(static_cast<unsigned char>(byte));
        TUtf8& utf8 = table[byte];
        if (cp < 0x80) {
            utf8.bytes = {static_cast<char>(cp)};
            utf8.size = 1;
        } else if (cp < 0x800) {
            utf8.bytes = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
            utf8.size = 2;
        } else {
            utf8.bytes = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (cp & 0x3F))};
            utf8.size = 3;
        }
    }
    return table;
}

constexpr std::array<TUtf8, 256> kUtf8 = MakeUtf8();

// Prints lines through a block of its own, written out whenever it is
// full: the lines are made in place, and only the block's memory is touched.
class TPrinter {
public:
    TPrinter() : block_(std::make_unique_for_overwrite<char[]>(kBlock)) {}

    // The fields of a line are tab-separated; each is short (a caption or a
    // short text), so one block has room for it.
    void Field(std::string_view text)
    {
        char* out = Room(1 + kUtf8Most * text.size());
        if (!lineStart_)
            *out++ = '\t';
        lineStart_ = false;
        end_ = Utf8(out, text);
    }
    void EndLine()
    {
        *Room(1) = '\n';
        ++end_;
        lineStart_ = true;
    }
    // Whether all bytes went out.
    bool Finish()
    {
        Flush();
        return written_ && std::fflush(stdout) == 0;
    }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    static constexpr std::size_t kUtf8Most = 3;

    char* Room(std::size_t bytes)
    {
        if (static_cast<std::size_t>(end_ - block_.get()) + bytes > kBlock)
            Flush();
        return end_;
    }
    void Flush()
    {
        const auto used = static_cast<std::size_t>(end_ - block_.get());
        written_ = written_ && std::fwrite(block_.get(), 1, used, stdout) == used;
        end_ = block_.get();
    }
    // All three bytes go, as there is room for them: a copy of one size for
    // every byte.
    static char* Utf8(char* out, std::string_view text)
    {
        for (char c : text) {
            const TUtf8& utf8 = kUtf8[static_cast<unsigned char>(c)];
            std::memcpy(out, utf8.bytes.data(), kUtf8Most);
            out += utf8.size;
        }
        return out;
    }

    std::unique_ptr<char[]> block_;
    char* end_ = block_.get();
    bool lineStart_ = true;
    bool written_ = true;
};

// The captions, then the rows.
bool Print(const tight::TWatches& watches, const tight::TProtocol& protocol)
{
    std::array<std::string, 3 + tight::kWatches> captions = {
        std::string(Texts::kSchrittCaption), std::string(Texts::kBzCaption), std::string(Texts::kAcCaption)};
    for (std::size_t slot = 0; slot < tight::kWatches; ++slot)
        if (watches[slot])
            captions[3 + slot] = std::to_string(*watches[slot]);
    TPrinter printer;
    for (const std::string& caption : captions)
        printer.Field(caption);
    printer.EndLine();
    for (const tight::TRow& row : protocol) {
        for (const tight::TShortText& text : row)
            printer.Field(text.View());
        printer.EndLine();
    }
    return printer.Finish();
}

int Run(const TOptions& options)
{
    const std::optional<std::string> bytes = FileBytes(options.program);
    if (!bytes) {
        std::fprintf(stderr, "tight_runner: %s cannot be read: %s\n", options.program.c_str(), std::strerror(errno));
        return 1;
    }
    // As with kelvaro-run, a program that does not load prints no protocol.
    tight::TProtocol protocol;
    bool ran = false;
    std::optional<std::string> failure;
    try {
        tight::TTable table = TableOf(*bytes);
        ran = true;
        tight::Run(table, options.watches, 16000, protocol);
    } catch (const tight::TTightError& error) {
        failure = error.what();
    }
    if (ran && !Print(options.watches, protocol)) {
        std::fprintf(stderr, "tight_runner: standard output cannot be written\n");
        return 1;
    }
    if (!failure)
        return 0;
    std::fprintf(stderr, "tight_runner: %s\n", failure->c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<TOptions> options = OptionsOf({argv + 1, argv + argc});
    if (!options) {
        std::fprintf(stderr, "usage: tight_runner [--watch ADDR]... PROGRAM.asm\n");
        return 2;
    }
    return Run(*options);
}
