#pragma once

#include <string>
#include <string_view>

// Where text crosses between the Win32 controls (UTF-16) and the editing core
// (Windows-1252 bytes). Going in, text is first composed (NFC) so that "e" +
// combining acute becomes the single byte of "é", then crosses the code page
// by the rule every window shares (ui/layout/CodePage.h). Coming back, every
// byte maps to exactly one character.
std::string ToWindows1252(std::wstring_view text);
std::wstring FromWindows1252(std::string_view bytes);

// `text` composed (NFC), in time linear in its length; a lone surrogate or a
// noncharacter, which the system refuses to compose, is U+FFFD.
std::wstring ComposedText(std::wstring_view text);
// wchar_t is UTF-16 on Windows: the text unit for unit, for the rules written
// once in ui/layout.
std::u16string Utf16Of(std::wstring_view text);
