#include "output/TablatureFormat.h"

#include "ProgramInfo.h"

namespace {

constexpr const char *LineEnd = "\r\n";

// "e |" and the rest, before each string row; the annotation row gets spaces.
std::string RowPrefix(int row)
{
    return row == 0 ? std::string("   ") : std::string{StringNames[row - 1], ' ', '|'};
}

} // namespace

std::string BannerLine()
{
    return std::string(" --- Tablatures par Jov Strumo ") + ProgramVersion + " ( " + HomePageAddress + " ) --- " +
           LineEnd;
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
