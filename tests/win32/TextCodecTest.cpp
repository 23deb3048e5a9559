// The Win32 text crossing against the cases every crossing must pass.
#include "tests/crossing/CrossingCases.h"
#include "ui/win32/TextCodec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

// Names a case in GoogleTest's output by its name.
void PrintTo(const TCrossingCase &crossingCase, std::ostream *out) { *out << crossingCase.Name; }

namespace {

// wchar_t is UTF-16 on Windows: the cases' text, unit for unit.
std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// GoogleTest's names take letters, digits and underscores only.
std::string TestName(const testing::TestParamInfo<TCrossingCase> &param)
{
    std::string name = param.param.Name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class CrossingCaseTest : public testing::TestWithParam<TCrossingCase> {};

TEST_P(CrossingCaseTest, TextBecomesItsBytes)
{
    EXPECT_EQ(ToWindows1252(Wide(GetParam().Text)), GetParam().Bytes);
}

INSTANTIATE_TEST_SUITE_P(Win32, CrossingCaseTest, testing::ValuesIn(CrossingCases), TestName);

TEST(Win32TextCodec, EveryByteIsItsCharacterBothWays)
{
    std::string allBytes;
    std::string written;
    std::wstring allCharacters;
    for (std::size_t byte = 0; byte < Windows1252Characters.size(); ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::wstring character(1, static_cast<wchar_t>(Windows1252Characters[byte]));
        EXPECT_EQ(FromWindows1252(one), character) << "byte " << byte;
        EXPECT_EQ(ToWindows1252(character), ByteWritten(byte)) << "byte " << byte;
        allBytes += one;
        written += ByteWritten(byte);
        allCharacters += character;
    }
    EXPECT_EQ(FromWindows1252(allBytes), allCharacters);
    EXPECT_EQ(ToWindows1252(allCharacters), written);
}

TEST(Win32TextCodec, AMegabyteOfTextComposesAsAWhole)
{
    const TLongText longText = MegabyteOfText();
    EXPECT_EQ(ToWindows1252(Wide(longText.Text)), longText.Bytes);
}

} // namespace
