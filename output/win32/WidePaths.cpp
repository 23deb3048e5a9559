/*
 * Converts paths between UTF-8 and UTF-16 strictly: text without an exact counterpart gives
 * nullopt, not a near match. Each direction first asks the system for the size, then fills a
 * string of that size.
 */
#include "output/win32/WidePaths.h"

#include <windows.h>

#include <climits>

std::optional<std::wstring> WideFromUtf8(std::string_view utf8)
{
    // Answered here, since the system call fails for a length of 0.
    if (utf8.empty())
        return std::wstring();
    if (utf8.size() > INT_MAX)
        return std::nullopt;
    // Without MB_ERR_INVALID_CHARS a stray byte would become U+FFFD, and a
    // path naming some other file.
    const int length = static_cast<int>(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), size) != size)
        return std::nullopt;
    return wide;
}

std::optional<std::string> Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return std::string();
    // A UTF-16 unit takes three bytes of UTF-8 at most, so a quarter of INT_MAX keeps the size
    // within an int.
    if (wide.size() > INT_MAX / 4)
        return std::nullopt;
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::nullopt;
    std::string utf8(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, utf8.data(), size, nullptr, nullptr) !=
        size)
        return std::nullopt;
    return utf8;
}
