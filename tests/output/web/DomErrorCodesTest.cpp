#include "output/web/DomErrorCodes.h"
#include "ui/layout/Texts.h"
#include "tests/oracle/TextsOracle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

// Every name the browser's file calls can fail with, with the code it shows as.
// clang-format off
const std::pair<const char *, int> NamedCodes[] = {
    {"NotFoundError", 2},
    {"TypeMismatchError", 5}, {"NotAllowedError", 5}, {"NoModificationAllowedError", 5},
    {"SecurityError", 5}, {"PermissionWithdrawn", 5},
    {"QuotaExceededError", 101},
    {"InvalidStateError", 29}, {"NotReadableError", 29}, {"AbortError", 29}, {"InvalidModificationError", 29},
};
// clang-format on

TEST(DomErrorCodes, EveryNameOfTheTableGetsItsCode)
{
    for (const auto &[name, code] : NamedCodes) {
        const int number = DomErrorNumber(name);
        EXPECT_EQ(CodeForDomError(number), code) << name;
        EXPECT_EQ(DomErrorName(number), name) << number;
    }
    EXPECT_EQ(DomErrorNumber(""), 0);
    EXPECT_EQ(WordsOf(TFileError(CodeForDomError(DomErrorNumber("QuotaExceededError")))), TextsOracle::DiskFull);
    EXPECT_EQ(WordsOf(TFileError(CodeForDomError(DomErrorNumber("NotAllowedError")))),
              TextsOracle::Bytes(TextsOracle::AccessDenied));
}

// A name with no code of its own, known or not, never passes for another
// error: it shows as its own number, which no code ever is.
TEST(DomErrorCodes, NoOtherNamePassesForACode)
{
    std::set<int> codes{CodeBadFileName, CodeTooManyOpenFiles};
    for (const auto &[name, code] : NamedCodes)
        codes.insert(code);
    const char *others[] = {"OperationError", "UnknownError", "DataError", "SyntaxError", "TimeoutError",
                            "NetworkError", "no such name", "notallowederror"};
    for (const char *name : others) {
        const int code = CodeForDomError(DomErrorNumber(name));
        EXPECT_GE(code, DomErrorBase) << name;
        EXPECT_EQ(codes.count(code), 0u) << name;
    }
    EXPECT_EQ(DomErrorNumber("DataError"), UnknownDomError());
    EXPECT_EQ(WordsOf(TFileError(CodeForDomError(DomErrorNumber("DataError")))), TextsOracle::OtherFileError(1000));
    // A number that was never a name's, even a code's own, keeps off the codes.
    for (const int number : {-1, 2, 3, 4, 5, 29, 101, 999, 5000})
        EXPECT_EQ(codes.count(CodeForDomError(number)), 0u) << number;
}

} // namespace
