#pragma once

#include <string>
#include <vector>

// How a French voice, Debian's espeak-ng with "-v fr", says each of `lines`
// (Windows-1252): its phonemes as `espeak-ng -x` writes them, one entry per
// line, runs of blanks made one. The voice runs on the machine itself, also
// when the scenarios run under Wine. Throws std::runtime_error when it cannot.
std::vector<std::string> FrenchPhonemes(const std::vector<std::string> &lines);
