#pragma once

#include <algorithm>
#include <span>

// The few Unicode character classes the code-page rule needs, as sorted
// ranges (UnicodeTables.cpp, written by scripts/unicode-tables.py).
struct TCodePointRange {
    char32_t First;
    char32_t Last;
};

namespace UnicodeTables {

// Join the character before them into one character as a person sees it:
// combining marks, spacing marks, emoji modifiers, variation selectors, tags
// and the zero-width joiner (grapheme break classes Extend, SpacingMark, ZWJ).
extern const std::span<const TCodePointRange> JoinsPrevious;
// Emoji and other pictographs, which the zero-width joiner joins to the one
// before (Extended_Pictographic).
extern const std::span<const TCodePointRange> Pictographic;
// Shown as nothing: direction marks and embeddings, zero-width spaces and
// joiners, the byte-order mark, variation selectors, tags
// (Default_Ignorable_Code_Point, but the soft hyphen, which has a byte).
extern const std::span<const TCodePointRange> Invisible;

inline bool In(std::span<const TCodePointRange> ranges, char32_t c)
{
    const auto startsAfter = [](char32_t value, const TCodePointRange &range) { return value < range.First; };
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), c, startsAfter);
    return after != ranges.begin() && c <= std::prev(after)->Last;
}

} // namespace UnicodeTables
