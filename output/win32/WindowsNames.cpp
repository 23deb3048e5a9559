#include "output/win32/WindowsNames.h"

#include "output/win32/WidePaths.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <string>

namespace {

using std::wstring_view;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StartsWith(wstring_view text, wstring_view start) { return text.substr(0, start.size()) == start; }

// What the Win32 layer takes for a device whatever the extension: the name
// up to its first dot, spaces before that dot dropped.
bool IsReservedDeviceName(wstring_view name)
{
    wstring_view base = name.substr(0, name.find(L'.'));
    while (!base.empty() && base.back() == L' ')
        base.remove_suffix(1);
    std::wstring upper(base);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return std::towupper(c); });
    static constexpr std::array<wstring_view, 6> Plain = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    if (std::find(Plain.begin(), Plain.end(), upper) != Plain.end())
        return true;
    // COM0 to COM9 and LPT0 to LPT9, and with a superscript digit, which
    // Windows counts as the digit.
    if (upper.size() != 4 || !(StartsWith(upper, L"COM") || StartsWith(upper, L"LPT")))
        return false;
    const wchar_t digit = upper[3];
    return (digit >= L'0' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' || digit == L'\u00B3';
}

bool IsBadName(wstring_view name)
{
    if (name == L"." || name == L"..")
        return false;
    if (name.size() > MaxNameLength || name.back() == L'.' || name.back() == L' ')
        return true;
    return std::any_of(name.begin(), name.end(),
                       [](wchar_t c) { return c < 32 || wstring_view(L"<>:\"|?*").find(c) != wstring_view::npos; });
}

// The part of a path after its root: \\?\, \\?\UNC\, \\.\, \\server, C:.
wstring_view AfterRoot(wstring_view path)
{
    if (StartsWith(path, L"\\\\?\\UNC\\"))
        return path.substr(8);
    if (StartsWith(path, L"\\\\?\\") || StartsWith(path, L"\\\\.\\"))
        path.remove_prefix(4);
    else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
        path.remove_prefix(2);
    if (path.size() >= 2 && path[1] == L':' && std::iswalpha(path[0]))
        path.remove_prefix(2);
    return path;
}

} // namespace

bool IsDevicePath(std::string_view path) { return path.substr(0, 4) == "\\\\.\\"; }

bool IsBadWindowsPath(std::string_view path)
{
    const std::optional<std::wstring> wide = WideFromUtf8(path);
    if (!wide || wide->empty() || wide->size() > MaxPathLength - 10) // room for \\?\UNC\ and the end
        return true;
    const wstring_view rest = AfterRoot(*wide);
    wstring_view last;
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t end = start;
        while (end < rest.size() && !IsSeparator(rest[end]))
            ++end;
        const wstring_view name = rest.substr(start, end - start);
        if (!name.empty() && IsBadName(name))
            return true;
        last = name;
        start = end + 1;
    }
    return !IsDevicePath(path) && IsReservedDeviceName(last);
}
