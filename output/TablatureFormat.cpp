#include "TablatureFormat.h"

const char *const HomePageAddress = "https://strumo.example.org";

namespace {

constexpr const char *LineEnd = "\r\n";
constexpr const char *RowPrefixes[RowCount] = {"   ", "e |", "B |", "G |", "D |", "A |", "E |"};

} // namespace

std::string BannerLine()
{
    return std::string(" --- Tablatures par Jov Strumo 1.0.1 ( ") + HomePageAddress + " ) --- " + LineEnd;
}

std::string LineBlock(const TRows &rows)
{
    std::string block = LineEnd;
    for (int row = 0; row < RowCount; ++row) {
        block += RowPrefixes[row] + rows[row] + LineEnd;
        if (row == 0)
            block += LineEnd; // the empty line between the annotation and the staff
    }
    block += LineEnd;
    return block;
}
