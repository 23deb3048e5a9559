#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The page as the program reaches it: its elements by id, and the crossing
// of texts between the program's Windows-1252 bytes and the page's UTF-16,
// by the code-page rule every window shares (ui/layout/CodePage.h).
namespace Dom {

using emscripten::val;

// The page's calls (Page.js): each one's arguments and answer are typed in
// ui/web/protocol.d.ts (StrumoPage).
val Page();
val Document();
// The element whose id is `id`; it must exist.
val Element(std::string_view id);

// Windows-1252 bytes as the page's text.
val Text(std::string_view bytes);
// The page's text as Windows-1252 bytes: composed first (NFC) by the
// browser, then across the code page.
std::string Bytes(const val &text);

} // namespace Dom
