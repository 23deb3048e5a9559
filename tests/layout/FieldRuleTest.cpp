// The field rule over a person's edit, as every window hands it over: what
// the field keeps, where the caret goes, and what is refused.
#include "ui/layout/FieldRule.h"
#include "ui/layout/MainWindowBehaviour.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TEditCase {
    const char *Name;
    std::u16string_view Shown;  // before the edit
    std::u16string_view Before; // after it, up to the caret
    std::u16string_view After;  // after it, from the caret
    TFieldVerdict Verdict;
    std::u16string_view Kept; // what the field shows then
    std::size_t Caret;
};

// clang-format off
const TEditCase EditCases[] = {
    {"a letter typed", u"ab", u"ax", u"b", TFieldVerdict::Keep, u"axb", 2},
    {"a deletion", u"abc", u"a", u"c", TFieldVerdict::Keep, u"ac", 1},
    {"a paste cut at its line break", u"abcd", u"abx\ny", u"cd", TFieldVerdict::Cut, u"abxcd", 3},
    {"a paste over a selection, cut at VT", u"abcd", u"ax\vz", u"d", TFieldVerdict::Cut, u"axd", 2},
    {"a paste that starts with its line break", u"ab", u"a\r\nz", u"b", TFieldVerdict::Cut, u"ab", 1},
    {"the text after the caret is the old text", u"12", u"12\u20282", u"", TFieldVerdict::Cut, u"12", 2},
    {"an emoji typed", u"ab", u"a\U0001F600", u"b", TFieldVerdict::Cut, u"a?b", 2},
    {"a letter and its mark, composed by the toolkit", u"ae", u"a\u00E9", u"", TFieldVerdict::Keep, u"a\u00E9", 2},
    {"a mark with no composed byte takes its letter along", u"aq", u"aq\u0301", u"", TFieldVerdict::Cut, u"a?", 2},
    {"a joiner typed after a digit", u"1", u"1\u200D", u"", TFieldVerdict::Cut, u"1", 1},
    {"a right-to-left mark typed", u"12", u"1\u200F", u"2", TFieldVerdict::Cut, u"12", 1},
    {"a sharp sign typed", u"F", u"F\u266F", u"", TFieldVerdict::Cut, u"F#", 2},
};
// clang-format on

TEST(FieldRule, KeepsCutsAndMovesTheCaret)
{
    for (const TEditCase &c : EditCases) {
        SCOPED_TRACE(c.Name);
        const TFieldOutcome outcome = FieldRule(c.Shown, c.Before, c.After);
        EXPECT_EQ(outcome.Verdict, c.Verdict);
        const std::u16string kept = std::u16string(c.Shown.substr(0, outcome.Front)) + outcome.Inserted +
                                    std::u16string(c.Shown.substr(c.Shown.size() - outcome.Behind));
        EXPECT_EQ(kept, c.Kept);
        EXPECT_EQ(outcome.Caret(), c.Caret);
    }
}

TEST(FieldRule, RefusesAnEditPastTheLimitWhole)
{
    const std::u16string full(FieldLimit, u'7');
    EXPECT_EQ(FieldRule(u"0-2", full, u"").Verdict, TFieldVerdict::Keep) << "replacing it all, up to the limit";
    const TFieldOutcome past = FieldRule(u"0-2", u"0" + full, u"-2");
    EXPECT_EQ(past.Verdict, TFieldVerdict::Refuse);
    EXPECT_EQ(past.Caret(), 1u) << "where the edit began";
    // What the code page drops does not count: a thousand joiners more are nothing.
    EXPECT_EQ(FieldRule(u"", full + std::u16string(1000, u'\u200D'), u"").Verdict, TFieldVerdict::Cut);
    // The program's own text may be one character longer; a person's deletion in it is kept.
    const std::u16string longer = full + u'-';
    EXPECT_EQ(FieldRule(longer, full, u"").Verdict, TFieldVerdict::Keep);
    EXPECT_EQ(FieldRule(longer, longer + u'x', u"").Verdict, TFieldVerdict::Refuse);
}

TEST(FieldRule, LineEnds)
{
    for (const char16_t c : {u'\r', u'\n', u'\v', u'\f', u'\0', u'\u0085', u'\u2028', u'\u2029'})
        EXPECT_TRUE(EndsLine(c)) << static_cast<int>(c);
    for (const char16_t c : {u'\t', u' ', u'\x1B', u'\u00A0', u'\u2026'})
        EXPECT_FALSE(EndsLine(c)) << static_cast<int>(c);
    EXPECT_EQ(FirstLine(u"Am\u2028G"), u"Am");
}

} // namespace
