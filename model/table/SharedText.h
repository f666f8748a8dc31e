#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

// An immutable text in 16 bytes that copies share. A text of up to 15
// characters lies inside the object; a longer one lies once on the heap
// with a count of its users, so that a long cell text watched over a run of
// 16000 steps is held once, not once per protocol row. A table of a million
// rows then takes 16 bytes per cell, and a protocol row of six texts 96.
// The count is not atomic: texts are made and shared on one thread.
class TSharedText {
public:
    TSharedText() noexcept = default;
    TSharedText(std::string_view text) { Hold(text); }
    TSharedText(const std::string& text) : TSharedText(std::string_view(text)) {}
    TSharedText(const char* text) : TSharedText(std::string_view(text)) {}
    // Whatever else gives a text, such as the fixed texts.
    template <typename Text>
        requires requires(const Text& text) { text.View(); }
    TSharedText(const Text& text) : TSharedText(std::string_view(text.View()))
    {
    }

    // The source is asked whether it is held: the copy just stored would make
    // the question wait for the store.
    TSharedText(const TSharedText& other) noexcept : bytes_(other.bytes_) { other.AddUser(); }
    TSharedText(TSharedText&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = {}; }
    // The 16 bytes are copied whole: built from their parts on the stack,
    // they made the processor wait for the parts at every copy of a cell.
    TSharedText& operator=(const TSharedText& other) noexcept
    {
        other.AddUser(); // first, for a text assigned to itself
        DropUser();
        bytes_ = other.bytes_;
        return *this;
    }
    TSharedText& operator=(TSharedText&& other) noexcept
    {
        if (this != &other) {
            DropUser();
            bytes_ = other.bytes_;
            other.bytes_ = {};
        }
        return *this;
    }
    ~TSharedText() { DropUser(); }

    std::string_view View() const
    {
        if (const Block* block = Held())
            return {block->Chars(), block->size};
        return {bytes_.chars, static_cast<unsigned char>(bytes_.chars[kTagAt])};
    }
    std::string Str() const { return std::string(View()); }
    bool empty() const { return bytes_.chars[kTagAt] == 0; }
    // The heap bytes behind the text, 0 for one held inside the object.
    std::size_t HeldBytes() const
    {
        const Block* block = Held();
        return block ? sizeof(Block) + block->size : 0;
    }

    friend bool operator==(const TSharedText& a, const TSharedText& b)
    {
        // The same bytes are the same text; a text has one form by its length.
        if (std::memcmp(&a.bytes_, &b.bytes_, sizeof a.bytes_) == 0)
            return true;
        return a.Held() && b.Held() && a.View() == b.View();
    }
    friend void swap(TSharedText& a, TSharedText& b) noexcept { a.Swap(b); }
    friend std::ostream& operator<<(std::ostream& out, const TSharedText& text) { return out << text.View(); }

private:
    // The characters follow the block.
    struct Block {
        mutable std::size_t users;
        std::size_t size;
        const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
        char* Chars() { return reinterpret_cast<char*>(this + 1); }
    };
    static constexpr std::size_t kInlineLength = 15;
    static constexpr std::size_t kTagAt = kInlineLength; // the length, or kHeldTag
    static constexpr char kHeldTag = char(0x80);

    // Unused bytes stay 0, so that equal short texts have equal bytes.
    struct alignas(8) Bytes {
        char chars[16];
    };

    const Block* Held() const
    {
        if (bytes_.chars[kTagAt] != kHeldTag)
            return nullptr;
        Block* block;
        std::memcpy(&block, bytes_.chars, sizeof block);
        return block;
    }

    void Hold(std::string_view text)
    {
        if (text.size() <= kInlineLength) {
            CopyShort(text);
            return;
        }
        auto* block = static_cast<Block*>(::operator new(sizeof(Block) + text.size()));
        block->users = 1;
        block->size = text.size();
        std::memcpy(block->Chars(), text.data(), text.size());
        uint64_t low;
        std::memcpy(&low, &block, sizeof block);
        StoreWords(low, Byte(kHeldTag) << 56);
    }

    // Most cell texts are a few characters, put together in two machine
    // words from overlapping fixed-size reads, without a call to memcpy.
    // Byte i of the text is bits 8i of the words: a little-endian layout.
    void CopyShort(std::string_view text)
    {
        static_assert(std::endian::native == std::endian::little, "short texts are laid out little-endian");
        const std::size_t n = text.size();
        const char* from = text.data();
        uint64_t low = 0;
        uint64_t high = 0;
        if (n >= 8) {
            low = Read<uint64_t>(from);
            high = n == 8 ? 0 : Read<uint64_t>(from + n - 8) >> (8 * (16 - n));
        } else if (n >= 4) {
            low = Read<uint32_t>(from) | uint64_t{Read<uint32_t>(from + n - 4)} << (8 * (n - 4));
        } else if (n > 0) {
            low = Byte(from[0]) | Byte(from[n / 2]) << (8 * (n / 2)) | Byte(from[n - 1]) << (8 * (n - 1));
        }
        StoreWords(low, high | uint64_t{n} << 56);
    }
    template <typename Word>
    static Word Read(const char* at)
    {
        Word word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    static uint64_t Byte(char c) { return static_cast<unsigned char>(c); }
    // In one store where the compiler can: a text that is read whole right
    // after it was written in parts makes the processor wait for the parts.
    void StoreWords(uint64_t low, uint64_t high)
    {
#if defined(__GNUC__)
        using TWords = uint64_t __attribute__((vector_size(16)));
        const TWords words = {low, high};
        std::memcpy(&bytes_, &words, sizeof words);
#else
        std::memcpy(bytes_.chars, &low, sizeof low);
        std::memcpy(bytes_.chars + sizeof low, &high, sizeof high);
#endif
    }
    void AddUser() const
    {
        if (const Block* block = Held())
            ++block->users;
    }
    void DropUser()
    {
        if (const Block* block = Held(); block && --block->users == 0)
            ::operator delete(const_cast<Block*>(block));
    }
    void Swap(TSharedText& other) noexcept { std::swap(bytes_, other.bytes_); }

    Bytes bytes_{};
};

static_assert(sizeof(TSharedText) == 16, "a cell text takes 16 bytes");
