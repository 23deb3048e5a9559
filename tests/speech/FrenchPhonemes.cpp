/*
 * Gets the phonemes of French lines by writing them and a shell script to a temporary folder,
 * letting RunOnHost run the script, and reading the result file back. The "#" lines in that file
 * part one input line's phonemes from the next, and "#ok" shows that the script reached its end.
 */
#include "tests/scenarios/Speech.h"

#include "tests/speech/HostShell.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

// Says each line of $1 (Windows-1252) through espeak-ng, one process a line,
// each line's phonemes ended by a line "#", the whole by "#ok"; writes them
// to $2.part and only then names it $2, so that $2 is whole once it is there.
constexpr std::string_view Script = R"(set -u
PATH=/usr/bin:/bin:$PATH
in=$1
out=$2
(
    command -v espeak-ng >/dev/null ||
        { echo "espeak-ng is missing: bash scripts/deps.sh --tests installs it"; exit 1; }
    iconv -f WINDOWS-1252 -t UTF-8 "$in" | while IFS= read -r line; do
        espeak-ng -v fr -x -q -- "$line" </dev/null || exit 1
        echo '#'
    done || exit 1
    echo '#ok'
) >"$out.part" 2>&1
mv "$out.part" "$out"
)";

// Rejoins the words with single blanks, so line breaks and indents in the output don't matter: " a
// b\n" gives "a b", and blank text gives an empty string.
std::string Collapsed(const std::string &text)
{
    std::istringstream words(text);
    std::string word, collapsed;
    while (words >> word)
        collapsed += (collapsed.empty() ? "" : " ") + word;
    return collapsed;
}

} // namespace

std::vector<std::string> FrenchPhonemes(const std::vector<std::string> &lines)
{
    std::random_device random;
    // The random number keeps test programs that run at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("strumo-voice-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / "say.sh", in = folder / "lines.txt", out = folder / "phonemes.txt";
    // The unnamed stream closes at the end of this statement, so the script is on disk before it
    // runs. Binary mode keeps bare \n line ends under Windows too, as sh needs them.
    std::ofstream(script, std::ios::binary) << Script;
    {
        std::ofstream text(in, std::ios::binary);
        for (std::string line : lines) {
            // A break inside an entry would make two lines of it: "a\nb" would come back as two
            // "#" blocks for one entry, and the counts would no longer match.
            for (char &letter : line)
                if (letter == '\n' || letter == '\r')
                    letter = ' ';
            text << line << '\n';
        }
    }
    RunOnHost(script, in, out);
    std::ifstream said(out, std::ios::binary);
    std::vector<std::string> phonemes;
    std::string line, current, all;
    bool whole = false;
    while (std::getline(said, line)) {
        // The script sends its error output to the same file, so the whole text is kept for the
        // exception to show.
        all += line + '\n';
        if (line == "#ok")
            whole = true;
        else if (line == "#") {
            // A line without phonemes still adds an empty entry, so entry i belongs to lines[i].
            phonemes.push_back(Collapsed(current));
            current.clear();
        } else
            current += line + ' ';
    }
    // Windows does not delete a file that is still open, so this comes before the folder is
    // removed.
    said.close();
    std::filesystem::remove_all(folder);
    if (!whole || phonemes.size() != lines.size())
        throw std::runtime_error("espeak-ng did not say every line: " + all);
    return phonemes;
}
