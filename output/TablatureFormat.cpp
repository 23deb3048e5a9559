#include "output/TablatureFormat.h"

#include "ProgramInfo.h"

namespace {

constexpr const char *LineEnd = "\r\n";
constexpr std::string_view BannerStart = " --- Tablatures par Jov Strumo ";
constexpr std::string_view BannerEnd = " ) --- ";

// "e |" and the rest, before each string row; the annotation row gets spaces.
std::string RowPrefix(int row)
{
    return row == 0 ? std::string("   ") : std::string{StringNames[row - 1], ' ', '|'};
}

} // namespace

std::string BannerLine()
{
    return std::string(BannerStart) + ProgramVersion + " ( " + HomePageAddress + std::string(BannerEnd) + LineEnd;
}

bool IsBannerLine(std::string_view line)
{
    return line.size() >= BannerStart.size() + BannerEnd.size() && line.starts_with(BannerStart) &&
           line.ends_with(BannerEnd) && line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string LineBlock(const TRows &rows)
{
    std::string block = LineEnd;
    for (int row = 0; row < RowCount; ++row) {
        block += RowPrefix(row) + rows[row] + LineEnd;
        if (row == 0)
            block += LineEnd; // the empty line between the annotation and the staff
    }
    block += LineEnd;
    return block;
}
