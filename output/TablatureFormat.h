#pragma once

#include "editing/Tablature.h"

#include <string>

// " --- Tablatures par Jov Strumo <version> ( <home page> ) --- " and its CR LF.
std::string BannerLine();

// The ten CR LF lines one flushed line becomes.
std::string LineBlock(const TRows &rows);
