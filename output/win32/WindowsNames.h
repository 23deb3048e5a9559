#pragma once

#include <string_view>

// The longest name of one folder or file, in UTF-16 units, and the longest
// path with the \\?\ prefix that lifts the old 260-character limit.
constexpr std::size_t MaxNameLength = 255;
constexpr std::size_t MaxPathLength = 32767;

// True for a path (UTF-8) whose names Windows refuses or silently turns into
// something else: a reserved device name as the file (CON, aux.txt,
// com1.tab, NUL), a name ending in a dot or a space (Windows drops them),
// <>:"|?* or a control character in a name (a ':' names an alternate data
// stream: tab.txt:secret), a name or path too long, bytes that are not UTF-8.
// A path in the device namespace (\\.\pipe\x, \\.\COM1) names a device on
// purpose and may end in one.
bool IsBadWindowsPath(std::string_view path);

// A path in the device namespace: \\.\ then a device or a pipe.
bool IsDevicePath(std::string_view path);
