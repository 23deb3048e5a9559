#pragma once

#include <string>
#include <string_view>

// The one rule for what a text of the windows (UTF-16, as every toolkit gives
// it) becomes in the core's Windows-1252 bytes, and the characters bytes
// stand for. Every front-end composes its text (NFC) with its toolkit, then
// crosses here, so that the three windows write the same bytes.
//
// Character by character, as a person sees them (a letter with its marks, a
// flag, an emoji with its modifiers and joined emoji are one character each):
// - a character the code page holds is its byte;
// - ♯ and ♭ become "#" and "b", as a guitarist writes them;
// - what shows as nothing is dropped: control characters but the tab (ESC,
//   BEL, BS, the C1 controls, among them the five Windows-1252 leaves
//   undefined), the byte-order mark, zero-width spaces and joiners, direction
//   marks, embeddings and isolates, variation selectors;
// - any other character is one "?": emoji, CJK, Ω, a letter with a mark that
//   has no composed byte, a lone surrogate.
// So no undefined byte and no control character but the tab is ever written.
std::string CodePageBytes(std::u16string_view composed);

// The character each byte stands for; the five undefined bytes stand for the
// C1 control of the same value, as Windows reads them (and CodePageBytes
// drops them).
std::u16string CodePageText(std::string_view bytes);
char16_t CodePageCharacter(unsigned char byte);
