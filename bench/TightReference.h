#pragma once

// A tight reference machine, written only to compare Kelvaro's run against:
// it gives the same protocol (every text of every row) and leaves the same
// table as AblaufStarten, in as little plain C++ as that takes. It is no
// part of the program.
//
// It is minimal on purpose. It knows MOV, ADD and SUB in both modes, JMP,
// CJP and STO, the commands of the benchmark loops, and ends with a
// TTightError where Kelvaro would run on or fail otherwise: at any other
// command (MUL, DIV, SET), at a number that is not plainly decimal (a
// hexadecimal one included), at a text of more than 15 bytes, and at a row
// Kelvaro refuses (a negative one) or far beyond the program.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tight {

struct TTightError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text of up to 15 bytes held in place, as every text of the loops is,
// so that a row is six of them side by side and no allocation.
class TShortText {
public:
    static constexpr std::size_t kCapacity = 15;

    TShortText() = default;
    explicit TShortText(std::string_view text);
    static TShortText OfWord(int32_t word);

    std::string_view View() const { return {chars_.data(), size_}; }
    bool empty() const { return size_ == 0; }
    // The decimal text of a number from 0 up made one more in place.
    void CountUp();

private:
    std::array<char, kCapacity> chars_{};
    uint8_t size_ = 0;
};

inline constexpr std::size_t kWatches = 3;
// Schritt, BZ, AC and the three watched cells, as a protocol row of Kelvaro.
using TRow = std::array<TShortText, 3 + kWatches>;
using TProtocol = std::vector<TRow>;
// The addresses of the watched cells; an empty slot gives empty texts.
using TWatches = std::array<std::optional<int32_t>, kWatches>;

// What a cell's text means to the run, worked out when the run first needs it.
enum class TOp : uint8_t { Undecoded, Mov0, Mov1, Add0, Add1, Sub0, Sub1, Jmp, Cjp, Sto, Unknown, Unsupported };

struct TCell {
    TShortText text;
    TOp op = TOp::Undecoded;
    bool hasWord = false; // word holds the text's number
    int32_t word = 0;
};

// The "Inhalt" column as one flat array of cells from row 0 (the header)
// on. Rows beyond the shown ones hold texts too, as in Kelvaro's table.
class TTable {
public:
    // Rows are about to be appended, as many as this at most.
    void Reserve(std::size_t rows) { cells_.reserve(rows); }
    // Appends a shown row.
    void AppendRow(std::string_view text);
    // Writes any row from 0 up, shown or not.
    void SetCell(int32_t row, std::string_view text);
    void Write(int32_t row, const TShortText& text, int32_t word);

    int32_t RowCount() const { return rowCount_; }
    // The rows from 0 that may hold a text.
    int32_t StoredRows() const { return static_cast<int32_t>(cells_.size()); }

    // The cell of a row from 0 up; throws for a negative row.
    TCell& At(int32_t row)
    {
        if (static_cast<uint32_t>(row) < cells_.size())
            return cells_[static_cast<std::size_t>(row)];
        return Beyond(row);
    }
    const TShortText& Text(int32_t row) { return At(row).text; }

private:
    TCell& Beyond(int32_t row);
    void Reach(int32_t row);

    std::vector<TCell> cells_;
    int32_t rowCount_ = 0;
    TCell empty_; // every row beyond cells_: its text stays empty
};

// Runs the program from address 900 as AblaufStarten does, for at most
// maxSteps steps, into the protocol (emptied first). A TTightError leaves
// the rows and writes made before it.
void Run(TTable& table, const TWatches& watches, int32_t maxSteps, TProtocol& protocol);

} // namespace tight
