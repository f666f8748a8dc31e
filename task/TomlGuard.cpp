#include "TomlGuard.h"

#include "TaskTexts.h"
#include "base/Cp1252.h"
#include "base/Cp1252Table.h"

#include <cstdio>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsValueEnd(char c)
{
    return IsBlank(c) || (c >= '\n' && c <= '\r') || c == ']' || c == '}' || c == ',' || c == '#';
}
bool IsBareKeyCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// One pass over the text in toml++'s own states: code, comment and the
// four kinds of string. Where toml++ would be in code, the lexer is too,
// as long as toml++ has found no fault of its own.
class TTomlLexer {
public:
    explicit TTomlLexer(std::string_view toml) : toml_(toml) { out_.reserve(toml.size()); }

    TGuardedToml Run()
    {
        if (toml_.starts_with("\xEF\xBB\xBF"))
            Copy(3);
        while (!fault_ && pos_ < toml_.size())
            Code();
        if (fault_)
            return {{}, std::move(fault_)};
        return {std::move(out_), std::nullopt};
    }

private:
    void Code();
    void ValueCharacter(char c);
    bool EndsValue(char c) const;
    bool ValueExpected() const;
    void Open(char bracket);
    void Step(char c);
    void Header();
    void Comment();
    void String(char quote);
    void SingleLine(char quote);
    void MultiLineBasic();
    void MultiLineLiteral();
    bool Closes(char quote);
    void Escape();
    void EscapeCodePoint();
    void CharacterOutsideQuotes();

    char At(std::size_t offset) const { return pos_ + offset < toml_.size() ? toml_[pos_ + offset] : '\0'; }
    void Copy(std::size_t count)
    {
        out_.append(toml_.substr(pos_, count));
        pos_ += count;
    }
    void Fault(std::string message) { fault_ = TTomlFault{line_, std::move(message)}; }
    void Levels(std::size_t count)
    {
        if (count > kMaxEbenen)
            Fault(Filled(TaskTexts::kZuTief, {std::to_string(kMaxEbenen)}));
    }

    std::string_view toml_;
    std::string out_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::string open_;          // the [ and { open at the place; H for a header's
    std::size_t dots_ = 0;      // dots in the dotted name at the place
    bool lineStart_ = true;     // only blanks before the place on its line
    char lastMark_ = '\0';      // the code's last character before the place that is no blank
    bool value_ = false;        // in a number, date or time
    std::optional<TTomlFault> fault_;
};

void TTomlLexer::Code()
{
    const char c = toml_[pos_];
    if (value_ && EndsValue(c))
        value_ = false;
    else if (!value_ && (IsDigit(c) || c == '+' || c == '-') && ValueExpected())
        value_ = true;
    if (value_) {
        ValueCharacter(c);
        return;
    }
    if (c == '"' || c == '\'') {
        lineStart_ = false;
        lastMark_ = c;
        String(c);
        return;
    }
    if (c == '#') {
        dots_ = 0;
        Comment();
        return;
    }
    // TOML has no character beyond ASCII outside strings and comments.
    if (!IsAscii(c)) {
        CharacterOutsideQuotes();
        return;
    }
    if (c == '[' && open_.empty() && lineStart_) {
        dots_ = 0;
        Header();
        return;
    }
    if (c == '.')
        Levels(++dots_);
    else if (!IsBareKeyCharacter(c) && !IsBlank(c))
        dots_ = 0;
    // toml++ takes what follows "[" or "," in an array for a value; "}"
    // follows them in no valid file.
    if (c == '}' && (lastMark_ == '[' || lastMark_ == ','))
        Fault(TaskTexts::kKeinToml);
    if (c == '[' || c == '{')
        Open(c);
    else if ((c == ']' || c == '}') && !open_.empty())
        open_.pop_back();
    Step(c);
}

// toml++ looks at the characters of a number, date or time up to the first
// one that ends a value, before it knows which it is: a quote there is
// part of it, not the start of a string.
void TTomlLexer::ValueCharacter(char c)
{
    if (!IsAscii(c)) {
        CharacterOutsideQuotes();
        return;
    }
    // Past the T of a date and time toml++ assumes a digit, and past the
    // first digit after a blank one more character of the time.
    const bool timeCutShort = c == ' ' && pos_ + 2 < toml_.size() && IsValueEnd(At(2));
    if (((c == 'T' || c == 't') && !IsDigit(At(1))) || timeCutShort) {
        Fault(TaskTexts::kKeinToml);
        return;
    }
    Step(c);
}

// toml++ goes on past a blank before a digit, the time of a date and time;
// in any other value that is a fault it finds itself.
bool TTomlLexer::EndsValue(char c) const
{
    return IsValueEnd(c) && !(c == ' ' && IsDigit(At(1)));
}

bool TTomlLexer::ValueExpected() const
{
    const bool inArray = !open_.empty() && open_.back() == '[';
    return lastMark_ == '=' || (inArray && (lastMark_ == '[' || lastMark_ == ','));
}

void TTomlLexer::Open(char bracket)
{
    open_ += bracket;
    Levels(open_.size());
}

void TTomlLexer::Step(char c)
{
    if (!IsBlank(c) && c != '\n' && c != '\r')
        lastMark_ = c;
    if (c == '\n')
        ++line_;
    lineStart_ = c == '\n' || (lineStart_ && IsBlank(c));
    Copy(1);
}

// The "[" or "[[" of a table header. toml++ takes what follows them and
// blanks for the start of a key.
void TTomlLexer::Header()
{
    const std::size_t brackets = At(1) == '[' ? 2 : 1;
    std::size_t next = brackets;
    const auto skipBlanks = [&] {
        const std::size_t before = next;
        while (IsBlank(At(next)))
            ++next;
        return next != before;
    };
    const bool blanks = skipBlanks();
    const char c = At(next);
    const bool leftAtTheEnd = pos_ + next >= toml_.size();
    // "[ [": toml++ refuses it before it looks for a key.
    const bool apart = brackets == 1 && blanks && c == '[';
    if (!leftAtTheEnd && !apart && !IsBareKeyCharacter(c) && c != '"' && c != '\'' && c != ']')
        Fault(TaskTexts::kKeinToml);
    for (std::size_t i = 0; i < brackets; ++i) {
        Open('H');
        Step('[');
    }
}

void TTomlLexer::Comment()
{
    while (pos_ < toml_.size() && toml_[pos_] != '\n')
        Copy(1);
}

void TTomlLexer::CharacterOutsideQuotes()
{
    std::size_t end = pos_;
    if (Cp1252Table::NextCodePoint(toml_, end) == Cp1252Table::kMalformed)
        Fault(TaskTexts::kKeinToml);
    else
        Fault(Filled(TaskTexts::kZeichenAusserhalb, {Utf8ToCp1252(toml_.substr(pos_, end - pos_))}));
}

void TTomlLexer::String(char quote)
{
    const bool multiLine = At(1) == quote && At(2) == quote;
    Copy(multiLine ? 3 : 1);
    if (!multiLine)
        SingleLine(quote);
    else if (quote == '"')
        MultiLineBasic();
    else
        MultiLineLiteral();
}

// A line break ends the string, as toml++ stops there.
void TTomlLexer::SingleLine(char quote)
{
    while (pos_ < toml_.size() && toml_[pos_] != '\n') {
        const char c = toml_[pos_];
        const bool escape = quote == '"' && c == '\\' && At(1) != '\n' && pos_ + 1 < toml_.size();
        Copy(escape ? 2 : 1);
        if (c == quote)
            return;
    }
}

void TTomlLexer::MultiLineBasic()
{
    while (!fault_ && pos_ < toml_.size()) {
        const char c = toml_[pos_];
        if (c == '"') {
            if (Closes('"'))
                return;
        } else if (c == '\\') {
            Escape();
        } else {
            line_ += c == '\n';
            Copy(1);
        }
    }
}

void TTomlLexer::MultiLineLiteral()
{
    while (pos_ < toml_.size()) {
        const char c = toml_[pos_];
        if (c == '\'') {
            if (Closes('\''))
                return;
        } else {
            line_ += c == '\n';
            Copy(1);
        }
    }
}

// Three quotes end a multi-line string, and toml++ takes up to two more
// as part of it.
bool TTomlLexer::Closes(char quote)
{
    std::size_t count = 0;
    while (count < 5 && At(count) == quote)
        ++count;
    Copy(count);
    return count >= 3;
}

// toml++ asks whether the character after a backslash is a blank, and
// after a line-ending backslash the same of the first character that is
// not one: for a character beyond ASCII its answer is undefined.
void TTomlLexer::Escape()
{
    const char next = At(1);
    if (!IsAscii(next)) {
        Fault(TaskTexts::kKeinToml);
        return;
    }
    if (!IsBlank(next) && next != '\n' && next != '\r') {
        Copy(pos_ + 1 < toml_.size() ? 2 : 1);
        return;
    }
    Copy(1);
    while (pos_ < toml_.size() && (IsBlank(toml_[pos_]) || toml_[pos_] == '\n' || toml_[pos_] == '\r')) {
        line_ += toml_[pos_] == '\n';
        Copy(1);
    }
    if (pos_ < toml_.size() && !IsAscii(toml_[pos_]))
        EscapeCodePoint();
}

// The same character written as an escape, which toml++ reads safely.
void TTomlLexer::EscapeCodePoint()
{
    std::size_t end = pos_;
    const char32_t cp = Cp1252Table::NextCodePoint(toml_, end);
    if (cp == Cp1252Table::kMalformed) {
        Copy(1); // toml++ refuses it when it decodes it
        return;
    }
    char escape[11];
    std::snprintf(escape, sizeof escape, cp > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(cp));
    out_ += escape;
    pos_ = end;
}

} // namespace

TGuardedToml GuardToml(std::string_view toml)
{
    return TTomlLexer(toml).Run();
}
