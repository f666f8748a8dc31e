#pragma once

#include "base/Texts.h"

#include <array>
#include <string>
#include <vector>

// One protocol row: six texts in column order.
struct TAblaufRow {
    std::string Schritt;
    std::string BZ;
    std::string AC;
    std::string Speicher1;
    std::string Speicher2;
    std::string Speicher3;
};

// The run protocol: six captions and the rows in the order appended.
// Emptied at the start of every run; rows appended before an error stay.
class TAblaufProtokoll {
public:
    static constexpr int kColumnCount = 6;

    const std::array<std::string, kColumnCount>& Captions() const { return captions_; }
    const std::vector<TAblaufRow>& Rows() const { return rows_; }

    void Clear() { rows_.clear(); }
    void Reserve(std::size_t rows) { rows_.reserve(rows); }
    void SetWatchCaption(int slot, const std::string& caption) { captions_[2 + slot] = caption; }
    void Append(TAblaufRow row) { rows_.push_back(std::move(row)); }
    void RemoveLast() { rows_.pop_back(); }
    // The user may overwrite a step number in the list; nothing reads it back.
    void SetSchritt(std::size_t row, std::string text) { rows_.at(row).Schritt = std::move(text); }

    static const std::string& Field(const TAblaufRow& row, int column);

private:
    std::array<std::string, kColumnCount> captions_{
        Texts::kSchrittCaption, Texts::kBzCaption, Texts::kAcCaption, "", "", ""};
    std::vector<TAblaufRow> rows_;
};
