#pragma once

#include <filesystem>

// Runs the shell script `script` with the arguments `in` and `out` on the
// machine's own system (under Wine, the Linux host) and returns once the
// script has written `out`; throws std::runtime_error when it cannot start
// it or the script never writes `out`.
void RunOnHost(const std::filesystem::path &script, const std::filesystem::path &in,
               const std::filesystem::path &out);
