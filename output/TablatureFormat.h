#pragma once

#include "editing/StaffLine.h"

#include <string>

// The program's home page, shown in the banner line and in the About box.
extern const char *const HomePageAddress;

// " --- Tablatures par Jov Strumo 1.0.1 ( <address> ) --- " and its CR LF.
std::string BannerLine();

// The ten CR LF lines one flushed line becomes.
std::string LineBlock(const TRows &rows);
