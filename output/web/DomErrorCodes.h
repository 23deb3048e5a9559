#pragma once

#include "output/FileError.h"

#include <string_view>

// The browser names a failed file call by the name of its DOMException
// ("NotAllowedError", "QuotaExceededError"...). Each name gets a number of
// its own, from DomErrorBase up, which stands for it where a system's error
// number goes (TFailedCall::Errno); a name the table does not know gets
// UnknownDomError.
constexpr int DomErrorBase = 1000;

// Not the browser's: a file whose write permission the browser no longer
// grants (withdrawn from its site settings, or expired with the tab's
// session), found before a call fails with another name.
inline constexpr std::string_view PermissionWithdrawn = "PermissionWithdrawn";

// The number of the error called `name`; 0 for an empty name (no error).
int DomErrorNumber(std::string_view name);
// The name of the error numbered `number`; "UnknownError" when unknown.
std::string_view DomErrorName(int number);
// The number shown for an error whose name the table does not know.
int UnknownDomError();

// Maps an error number to its code, at an opening as at a write; every
// number gets one, and only the names listed for a code ever get that code. A
// name with no code of its own shows as its number, which no code reaches.
int CodeForDomError(int number);
