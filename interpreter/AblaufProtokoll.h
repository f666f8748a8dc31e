#pragma once

#include "base/Texts.h"
#include "model/table/SharedText.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The number of watched cells a run can list.
inline constexpr std::size_t kSpeicherSlots = 3;

// The protocol's columns in their order; one per watch slot follows AC.
enum class TAblaufColumn : std::size_t { Schritt, BZ, AC, Speicher1 };
inline constexpr std::size_t kAblaufColumns = std::size_t(TAblaufColumn::Speicher1) + kSpeicherSlots;

// The column of watch slot `slot`, counted from 0.
constexpr TAblaufColumn SpeicherColumn(std::size_t slot)
{
    return TAblaufColumn(std::size_t(TAblaufColumn::Speicher1) + slot);
}

// One protocol row: a text per column. A watched text that did not change
// is shared with the rows before, not copied.
class TAblaufRow {
public:
    using TFields = std::array<TSharedText, kAblaufColumns>;

    TAblaufRow() = default;
    // The first columns' texts in column order; the others stay empty.
    template <typename... Parts>
    explicit TAblaufRow(Parts&&... texts) : fields_{TSharedText(std::forward<Parts>(texts))...}
    {
    }

    TSharedText& operator[](TAblaufColumn column) { return fields_[std::size_t(column)]; }
    const TSharedText& operator[](TAblaufColumn column) const { return fields_[std::size_t(column)]; }
    const TFields& All() const { return fields_; }

private:
    TFields fields_;
};

// The run protocol: a caption per column and the rows in the order
// appended. Emptied at the start of every run; rows appended before an
// error stay.
class TAblaufProtokoll {
public:
    using TCaptions = std::array<std::string, kAblaufColumns>;

    const TCaptions& Captions() const { return captions_; }
    const std::vector<TAblaufRow>& Rows() const { return rows_; }
    // The columns with a caption, in order: Schritt, BZ, AC and each watch
    // slot that was on; a handout leaves out those of the slots that were off.
    std::vector<TAblaufColumn> CaptionedColumns() const
    {
        std::vector<TAblaufColumn> columns;
        for (std::size_t column = 0; column < kAblaufColumns; ++column)
            if (!captions_[column].empty())
                columns.push_back(TAblaufColumn(column));
        return columns;
    }

    void Clear() { rows_.clear(); }
    void Reserve(std::size_t rows) { rows_.reserve(rows); }
    void SetWatchCaption(std::size_t slot, std::string caption)
    {
        captions_[std::size_t(SpeicherColumn(slot))] = std::move(caption);
    }
    // Appends a row made of the first columns' texts and gives it back to be
    // filled in.
    template <typename... Parts>
    TAblaufRow& Append(Parts&&... texts)
    {
        return rows_.emplace_back(std::forward<Parts>(texts)...);
    }
    void RemoveLast() { rows_.pop_back(); }
    // The user may overwrite a step number in the list; nothing reads it back.
    void SetSchritt(std::size_t row, std::string text) { rows_.at(row)[TAblaufColumn::Schritt] = std::move(text); }

private:
    TCaptions captions_{Texts::kSchrittCaption, Texts::kBzCaption, Texts::kAcCaption};
    std::vector<TAblaufRow> rows_;
};
