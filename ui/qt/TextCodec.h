#pragma once

#include <QString>

#include <string>
#include <string_view>

// Where text crosses between the Qt widgets (UTF-16) and the editing core
// (Windows-1252 bytes). Going in, text is first composed (NFC) so that "e" +
// combining acute becomes the single byte of "é", then crosses the code page
// by the rule every window shares (ui/layout/CodePage.h). Coming back, every
// byte maps to exactly one character.
std::string ToWindows1252(const QString &text);
QString FromWindows1252(const std::string &bytes);

// `text` composed (NFC), in time linear in its length.
QString Composed(const QString &text);
// The UTF-16 of `text`, for the rules written once in ui/layout.
std::u16string_view Utf16Of(const QString &text);
