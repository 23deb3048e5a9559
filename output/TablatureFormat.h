#pragma once

#include "editing/Tablature.h"

#include <string>
#include <string_view>

// " --- Tablatures par Jov Strumo <version> ( <home page> ) --- " and its CR LF.
std::string BannerLine();

// Whether `line`, without its line end, is the banner line of some version
// of this program, whatever its home page.
bool IsBannerLine(std::string_view line);

// The ten CR LF lines one flushed line becomes.
std::string LineBlock(const TRows &rows);
