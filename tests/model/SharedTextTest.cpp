// The 16-byte cell text: short texts inside it, long ones shared.
#include "model/table/SharedText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

// Every length around the inline limit and the eight- and four-byte copies.
std::string TextOfLength(std::size_t length)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>(i % 2 ? '\xE4' : 'a' + i % 26); // high bytes too
    return text;
}

TEST(SharedText, KeepsEveryLengthWholeThroughCopiesAndMoves)
{
    for (std::size_t length : {0, 1, 2, 3, 4, 5, 7, 8, 9, 14, 15, 16, 17, 100, 100000}) {
        const std::string text = TextOfLength(length);
        TSharedText held(text);
        TSharedText copy(held);
        TSharedText assigned;
        assigned = copy;
        TSharedText moved(std::move(copy));
        EXPECT_EQ(held.View(), text) << length;
        EXPECT_EQ(assigned.View(), text) << length;
        EXPECT_EQ(moved.View(), text) << length;
        EXPECT_TRUE(copy.empty()) << length;
        EXPECT_EQ(held.empty(), length == 0) << length;
        EXPECT_EQ(TSharedText(text), held) << length; // made apart, still equal
    }
}

TEST(SharedText, TextsThatDifferAreNotEqual)
{
    const std::string longer = TextOfLength(40);
    std::string changed = longer;
    changed.front() = 'x';
    const std::pair<std::string, std::string> cases[] = {
        {"", "a"},           {"abc", "abd"},      {TextOfLength(15), TextOfLength(16)},
        {longer, longer + "x"}, {longer, changed},
    };
    for (const auto& [a, b] : cases)
        EXPECT_FALSE(TSharedText(a) == TSharedText(b)) << a << " / " << b;
}

// A long text's copies share one block, which outlives the first holder.
TEST(SharedText, CopiesOfALongTextShareItsCharactersUntilTheLastGoes)
{
    auto first = std::make_unique<TSharedText>(TextOfLength(1000));
    TSharedText second = *first;
    EXPECT_EQ(first->View().data(), second.View().data());
    first.reset();
    const TSharedText& itself = second;
    second = itself; // assigned to itself, it keeps its text
    EXPECT_EQ(second.View(), TextOfLength(1000));
    TSharedText third;
    swap(second, third);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(third.View(), TextOfLength(1000));
}

} // namespace
