// Chromium's own save picker, on a desktop of its own (with-desktop.sh):
// "Nouveau fichier..." answered with the keyboard as a person does, the path
// typed and the picker's button pressed, gives the desktop's file on the disk.
#include "tests/web/BrowserDriver.h"
#include "tests/oracle/TextsOracle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Read(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PageRealPicker, NewFileTypedInChromiumsPickerIsTheDesktopsFile)
{
    const std::filesystem::path folder = STRUMO_REAL_PICKER_DIR;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "morceau.txt";

    const std::vector<std::string> seen = TBrowserDriver::Get().Run("realsave", {file.string()});
    ASSERT_EQ(seen.size(), 3u);
    std::cout << "Chromium's picker \"" << seen[0] << "\"; Enter in its name field "
              << (seen[1] == "1" ? "saved" : "did not save: Alt+S did") << '\n';
    EXPECT_EQ(seen[2], "morceau.txt" + std::string(TextsOracle::Opened));
    EXPECT_EQ(Read(file), Read(std::string(GOLDEN_DIR) + "/new-file-quit.txt"));
}

} // namespace
