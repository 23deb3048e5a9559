#include "tests/robustness/OutputShape.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr int BlockLines = 10;

// Line i of a block: the row it carries (-1 for the empty lines) and the
// prefix before that row.
int RowOfLine(int line) { return line == 1 ? 0 : (line >= 3 && line <= 8 ? line - 2 : -1); }

std::string Prefix(int line)
{
    const int row = RowOfLine(line);
    if (row < 0)
        return "";
    return row == 0 ? "   " : std::string{StringNames[static_cast<std::size_t>(row - 1)], ' ', '|'};
}

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Whether `text`, the start of line `line` (all of it when `whole`), fits that
// line: its prefix, then a row no longer than `width` (exactly `width` when
// whole); `width` is taken from the first row seen.
bool FitsLine(std::string_view text, int line, bool whole, std::size_t &width)
{
    const std::string prefix = Prefix(line);
    if (HoldsLineBreak(text))
        return false;
    if (RowOfLine(line) < 0)
        return text.empty();
    if (text.size() < prefix.size())
        return !whole && prefix.compare(0, text.size(), text) == 0;
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    const std::size_t rowLength = text.size() - prefix.size();
    if (width == std::string_view::npos && whole)
        width = rowLength;
    return width == std::string_view::npos || (whole ? rowLength == width : rowLength <= width);
}

// Whether `torn` is how a block begins: whole lines that fit, then perhaps
// the start of one more, with at most half of its line end.
bool IsBlockStart(std::string_view torn)
{
    if (!torn.empty() && torn.back() == '\r')
        torn.remove_suffix(1); // killed between CR and LF
    std::size_t width = std::string_view::npos;
    std::size_t at = 0;
    for (int line = 0; at < torn.size(); ++line) {
        if (line >= BlockLines)
            return false;
        const std::size_t end = torn.find(LineEnd, at);
        const bool whole = end != std::string_view::npos;
        if (!FitsLine(torn.substr(at, whole ? end - at : std::string_view::npos), line, whole, width))
            return false;
        at = whole ? end + LineEnd.size() : torn.size();
    }
    return true;
}

} // namespace

bool ReadBlock(std::string_view bytes, std::size_t &pos, TRows &rows)
{
    std::size_t width = std::string_view::npos;
    std::size_t at = pos;
    TRows read;
    for (int line = 0; line < BlockLines; ++line) {
        const std::size_t end = bytes.find(LineEnd, at);
        if (end == std::string_view::npos)
            return false;
        const std::string_view text = bytes.substr(at, end - at);
        if (!FitsLine(text, line, true, width))
            return false;
        if (RowOfLine(line) >= 0)
            read[static_cast<std::size_t>(RowOfLine(line))] = text.substr(Prefix(line).size());
        at = end + LineEnd.size();
    }
    rows = read;
    pos = at;
    return true;
}

TOutputShape ReadOutputShape(std::string_view bytes, std::string_view banner)
{
    TOutputShape shape;
    const auto bannerAt = [&](std::size_t at) { return bytes.substr(at, banner.size()) == banner; };
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (!bannerAt(pos)) {
            shape.Problem = "no banner line at byte " + std::to_string(pos);
            return shape;
        }
        ++shape.Banners;
        pos += banner.size();
        TRows rows;
        while (pos < bytes.size() && !bannerAt(pos) && ReadBlock(bytes, pos, rows))
            shape.Blocks.push_back(rows);
        if (pos == bytes.size() || bannerAt(pos))
            continue;

        // A torn block: it runs to the next banner, or to the end of the file.
        const std::size_t next = bytes.find(banner, pos);
        std::string_view torn = bytes.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        if (next != std::string_view::npos) {
            if (torn.size() < LineEnd.size() || torn.substr(torn.size() - LineEnd.size()) != LineEnd) {
                shape.Problem = "a banner glued to a torn block at byte " + std::to_string(next);
                return shape;
            }
            torn.remove_suffix(LineEnd.size());
        }
        if (!IsBlockStart(torn)) {
            shape.Problem = "neither a block nor the start of one at byte " + std::to_string(pos);
            return shape;
        }
        ++shape.TornBlocks;
        shape.TornAt = pos;
        pos = next == std::string_view::npos ? bytes.size() : next;
    }
    return shape;
}
