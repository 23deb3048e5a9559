#include "tests/output/OutputFixture.h"
#include "tests/TextsOracle.h"

#include <sys/stat.h>

namespace {

// Real failures, with no seam. The tests may run as root, where permissions
// deny nothing, so every case here fails for root too.
TEST_F(OutputTest, RealOpeningFailuresGiveTheirMessages)
{
    const std::string fifo = Temp / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/full", "Disque plein"},
        {Temp / "", "Acc\xE8s au fichier refus\xE9"},
        {Temp / "missing/tabs.txt", "Nom de fichier incorrect"},
        {FilePath + "/below-a-file.txt", "Nom de fichier incorrect"},
        {fifo, "Erreur E/S " + std::to_string(ENXIO)}, // nobody reads it: fail, never hang
    };
    for (const auto &[path, text] : cases) {
        std::ofstream(FilePath) << "";
        EXPECT_EQ(FailureOf([&] { Open(path); }), text) << path;
        EXPECT_FALSE(Editor.Output.FileOpen()) << path;
        EXPECT_EQ(View.Console(), TextsOracle::NoFile) << path;
    }
}

} // namespace
