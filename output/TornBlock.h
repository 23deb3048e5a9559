#pragma once

#include <cstddef>
#include <string_view>

// A block this program began to write and never finished: a kill inside its
// write (a system copies a large write page by page) or a power cut before
// its sync leaves the start of it at the end of the file. It can be told from
// anything else by its shape alone: whole lines that fit a block's (the row
// prefixes in place, no line break or NUL in a row, every row as wide as the
// first), then perhaps the start of one more, with at most half of its line
// end; and it comes right after a banner line or right after a whole block.
// Anything else (another program's text, zeros a crash left, a block of
// another width) is not taken for one.
//
// Where the torn block that ends `tail` begins in it; npos when `tail` ends
// with none. `tail` is the end of a file; `fromStart` says it is all of it,
// so that its first byte starts a line.
std::size_t TornBlockStart(std::string_view tail, bool fromStart);
