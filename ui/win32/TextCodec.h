#pragma once

#include <string>
#include <string_view>

// The one place where text crosses between the Win32 controls (UTF-16) and
// the editing core (Windows-1252 bytes), giving exactly the bytes of the Qt
// crossing (ui/TextCodec.h). Going in, text is first composed (NFC) so that
// "e" + combining acute becomes the single byte of "é"; each character the
// code page cannot hold becomes one "?". Coming back, every byte maps to
// exactly one character, so bytes -> text -> bytes is lossless.
std::string ToWindows1252(std::wstring_view text);
std::wstring FromWindows1252(std::string_view bytes);
