#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    explicit TempDir(const std::filesystem::path &base = std::filesystem::temp_directory_path())
    {
        std::string pattern = (base / "strumo-test-XXXXXX").string();
        Dir = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(Dir); }
    std::string operator/(const std::string &name) const { return (Dir / name).string(); }

private:
    std::filesystem::path Dir;
};

inline std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
