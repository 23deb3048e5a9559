// Writes the texts of tests/oracle/TextsOracle.h the page's scripts check, as a JSON
// object of UTF-8 strings by name, into the file named by its argument: the
// scripts read the one oracle the C++ tests read, and type no text.
#include "tests/oracle/TextsOracle.h"

#include <fstream>
#include <string>
#include <utility>

namespace {

std::string Quoted(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n')
            quoted += "\\n";
        else
            quoted += c;
    }
    return quoted + '"';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const std::pair<const char *, std::string> texts[] = {
        {"NoFile", TextsOracle::NoFile},
        {"Opened", TextsOracle::Opened},
        {"WritingDone", TextsOracle::WritingDone},
    };
    std::ofstream out(argv[1], std::ios::binary);
    out << "{\n";
    for (std::size_t i = 0; i < std::size(texts); ++i)
        out << "    " << Quoted(texts[i].first) << ": " << Quoted(texts[i].second)
            << (i + 1 < std::size(texts) ? ",\n" : "\n");
    out << "}\n";
    return out ? 0 : 1;
}
