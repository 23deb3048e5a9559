#pragma once

#include <optional>
#include <string>
#include <string_view>

// A path on Windows is UTF-16; the core holds paths as std::string, and on
// Windows that string is the UTF-8 of the UTF-16 path, so that every
// character a Windows name may hold survives the trip. (The path shown in a
// French text is another thing: Windows-1252, "?" for a character without a
// byte, made by the window's text crossing.) The window hands the core
// Utf8FromWide of the path its dialog chose.

// nullopt for bytes that are not UTF-8: no file has that name.
std::optional<std::wstring> WideFromUtf8(std::string_view utf8);
// nullopt for a lone surrogate, which UTF-8 cannot hold: such a name cannot
// be chosen (a replacement character would name another file).
std::optional<std::string> Utf8FromWide(std::wstring_view wide);
