#pragma once

#include <QString>

#include <string>

// The one place where text crosses between the Qt widgets (UTF-16) and the
// editing core (Windows-1252 bytes). Going in, text is first composed (NFC) so
// that "e" + combining acute becomes the single byte of "é"; a character the
// code page cannot hold becomes "?". Coming back, every byte maps to exactly
// one character, so bytes -> QString -> bytes is lossless.
std::string ToWindows1252(const QString &text);
QString FromWindows1252(const std::string &bytes);
