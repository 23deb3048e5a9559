#include "output/posix/ErrnoCodes.h"
#include "ui/layout/Texts.h"
#include "tests/oracle/TextsOracle.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <utility>

namespace {

// Every errno the output file can meet, with the code it shows as.
// clang-format off
const std::pair<int, int> ErrnoCodes[] = {
    {ENOENT, 2}, {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {ELOOP, 3}, {EMFILE, 4}, {ENFILE, 4},
    {EACCES, 5}, {EPERM, 5}, {EROFS, 5}, {EISDIR, 5}, {ETXTBSY, 5},
    {ENOSPC, 101}, {EDQUOT, 101}, {EFBIG, 101},
    // a medium that failed or went away
    {EIO, 29}, {ENODEV, 29}, {ENOMEDIUM, 29}, {ENOTCONN, 29}, {ESTALE, 29}, {EREMOTEIO, 29}, {EUCLEAN, 29},
    {ENETDOWN, 29}, {ENETUNREACH, 29}, {ENETRESET, 29}, {ECONNABORTED, 29}, {ECONNRESET, 29},
    {EHOSTDOWN, 29}, {EHOSTUNREACH, 29}, {ETIMEDOUT, 29}, {ENOLINK, 29}, {ECOMM, 29},
    // streams
    {ENXIO, 6}, {EAGAIN, 11}, {EPIPE, 32},
};
// clang-format on

TEST(ErrnoCodes, EveryErrnoOfTheTableGetsItsCode)
{
    for (const auto &[err, code] : ErrnoCodes)
        EXPECT_EQ(CodeForErrno(err), code) << err;
    // What only an opening means: a name the file system refuses, a folder
    // that is not there.
    EXPECT_EQ(CodeForErrno(EINVAL, TFileStep::Opening), 3);
    EXPECT_EQ(CodeForErrno(EILSEQ, TFileStep::Opening), 3);
    EXPECT_EQ(CodeForErrno(ENOENT, TFileStep::Opening, false), 3);
    EXPECT_EQ(CodeForErrno(EINVAL), EINVAL);
}

// An errno with no code of its own never passes for another error by its
// number: it shows as itself, or as 1000 more when its number is a code
// (EINTR is 4, ESRCH 3, ESPIPE 29).
TEST(ErrnoCodes, NoErrnoPassesForAnotherByItsNumber)
{
    std::set<int> codes, listed;
    for (const auto &[err, code] : ErrnoCodes) {
        codes.insert(code);
        listed.insert(err);
    }
    codes.insert(CodeBadFileName);
    for (int err = 1; err < 4096; ++err) {
        if (listed.count(err))
            continue;
        const int code = CodeForErrno(err);
        EXPECT_EQ(code, codes.count(err) ? 1000 + err : err) << err;
        EXPECT_EQ(codes.count(code), 0u) << err;
    }
    EXPECT_EQ(WordsOf(TFileError(CodeForErrno(EINTR))), TextsOracle::OtherFileError(1004));
    EXPECT_EQ(WordsOf(TFileError(CodeForErrno(ESRCH))), TextsOracle::OtherFileError(1003));
}

} // namespace
