#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>

// An immutable text that copies share. A long cell text watched over a run
// of 16000 steps is then held once, not once per protocol row; a short text
// stays inside the object, as std::string keeps it, without an allocation.
class TSharedText {
public:
    TSharedText() = default;
    TSharedText(std::string&& text) : text_(Hold(std::move(text))) {}
    TSharedText(const std::string& text) : text_(Hold(text)) {}
    TSharedText(const char* text) : text_(Hold(std::string(text))) {}
    // Whatever else gives a std::string, such as the fixed texts.
    template <typename Text>
        requires std::is_convertible_v<const Text&, std::string>
    TSharedText(const Text& text) : text_(Hold(std::string(text)))
    {
    }

    // A text that is copied very often, such as one that stands in every
    // row of a run's protocol: held once whatever its length, so that a
    // copy only counts one more user.
    static TSharedText HeldOnce(std::string text)
    {
        TSharedText held;
        held.text_.emplace<Shared>(std::make_shared<const std::string>(std::move(text)));
        return held;
    }

    // A copy held once: sharing this one's characters where they are held
    // already, else holding a copy of them.
    TSharedText HeldCopy() const
    {
        return std::holds_alternative<Shared>(text_) ? *this : HeldOnce(Str());
    }

    const std::string& Str() const
    {
        if (const auto* shared = std::get_if<Shared>(&text_))
            return **shared;
        return *std::get_if<std::string>(&text_); // read every step: no check that throws
    }
    bool empty() const { return Str().empty(); }

    friend bool operator==(const TSharedText& a, const TSharedText& b) { return a.Str() == b.Str(); }
    friend std::ostream& operator<<(std::ostream& out, const TSharedText& text) { return out << text.Str(); }

private:
    using Shared = std::shared_ptr<const std::string>;
    // What std::string holds without an allocation of its own.
    static constexpr std::size_t kInlineLength = 15;

    using Holder = std::variant<std::string, Shared>;

    template <typename Text>
    static Holder Hold(Text&& text)
    {
        if (text.size() > kInlineLength)
            return Holder(std::in_place_type<Shared>, std::make_shared<const std::string>(std::forward<Text>(text)));
        return Holder(std::in_place_type<std::string>, std::forward<Text>(text));
    }

    Holder text_;
};
