#include "tests/output/OutputFixture.h"
#include "tests/oracle/TextsOracle.h"

#include <sys/stat.h>

namespace {

// Real failures, with no seam. The tests may run as root, where permissions
// deny nothing, so every case here fails for root too.
TEST_F(OutputTest, RealOpeningFailuresGiveTheirMessages)
{
    const std::string fifo = Temp / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/full", TextsOracle::DiskFull},
        {Temp / "", TextsOracle::Bytes(TextsOracle::AccessDenied)},
        {Temp / "missing/tabs.txt", TextsOracle::BadFileName},
        {FilePath + "/below-a-file.txt", TextsOracle::BadFileName},
        {fifo, TextsOracle::OtherFileError(ENXIO)}, // nobody reads it: fail, never hang
    };
    for (const auto &[path, text] : cases) {
        std::ofstream(FilePath) << "";
        EXPECT_EQ(FailureOf([&] { Open(path); }), text) << path;
        EXPECT_FALSE(Editor.Output.FileOpen()) << path;
        EXPECT_EQ(View.Console(), TextsOracle::NoFile) << path;
    }
}

} // namespace
