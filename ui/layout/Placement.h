#pragma once

#include <algorithm>

// Where a window goes to stand in the middle of its screen, for every
// front-end: its outer corner (frame and title bar included) at half the
// difference between the screen's size and the window's outer size, each
// raised to 0 when the window is the larger, from the screen's own corner.
struct TCorner {
    int Left, Top;
    friend constexpr bool operator==(const TCorner &, const TCorner &) = default;
};

constexpr TCorner CentredCorner(int screenWidth, int screenHeight, int outerWidth, int outerHeight)
{
    return {std::max(0, (screenWidth - outerWidth) / 2), std::max(0, (screenHeight - outerHeight) / 2)};
}
