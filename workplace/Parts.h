#pragma once

#include <cstdint>
#include <initializer_list>

// The parts of the workplace that a view shows, each of which an operation
// may change on its own.
enum class TPart : uint8_t {
    Table,       // the program table's texts, rows and current row
    Protokoll,   // the run's protocol
    Ablauf,      // the run's state, the status line, the demonstration, the prediction mode
    Haltepunkte, // the breakpoints
    Aufgabe,     // the open task and the results of its check
    FileName,    // the program file last loaded or saved
};

// The parts one operation changed.
class TParts {
public:
    constexpr TParts() = default;
    constexpr TParts(TPart part) : bits_(Bit(part)) {}
    constexpr TParts(std::initializer_list<TPart> parts)
    {
        for (TPart part : parts)
            bits_ |= Bit(part);
    }

    constexpr bool Contains(TPart part) const { return (bits_ & Bit(part)) != 0; }
    constexpr TParts& operator|=(TParts other)
    {
        bits_ |= other.bits_;
        return *this;
    }
    constexpr bool operator==(const TParts&) const = default;

private:
    static constexpr uint8_t Bit(TPart part) { return static_cast<uint8_t>(1u << static_cast<unsigned>(part)); }

    uint8_t bits_ = 0;
};
