#pragma once

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

// A path of the core (on Windows the UTF-8 of its UTF-16 form) as the
// standard library takes it, and back.
inline std::filesystem::path FsPath(const std::string &path)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return path;
#endif
}
inline std::string PathText(const std::filesystem::path &path)
{
#ifdef _WIN32
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
#else
    return path.string();
#endif
}

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    explicit TempDir(const std::filesystem::path &base = std::filesystem::temp_directory_path())
    {
        std::random_device seed;
        std::mt19937 random(seed());
        const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
        do {
            std::string name = "strumo-test-";
            for (int i = 0; i < 8; ++i)
                name += letters[random() % letters.size()];
            Dir = base / name;
        } while (!std::filesystem::create_directory(Dir)); // taken: another name
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    std::string operator/(const std::string &name) const { return PathText(Dir / FsPath(name)); }

private:
    std::filesystem::path Dir;
};

inline std::string ReadBytes(const std::string &path)
{
    std::ifstream in(FsPath(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
