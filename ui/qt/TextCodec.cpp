#include "ui/qt/TextCodec.h"

#include "ui/layout/CodePage.h"

#include <QList>

#include <algorithm>
#include <array>

namespace {

// The starters that may still compose with what comes before them (Hangul
// vowels and final consonants, some Indic vowel signs), or whose
// decomposition begins with a combining mark; from Unicode 14, the data of
// Qt 6.4's composition.
// clang-format off
constexpr std::array<std::pair<char32_t, char32_t>, 27> JoiningStarters = {{
    {0x09BE, 0x09BE}, {0x09D7, 0x09D7}, {0x0B3E, 0x0B3E}, {0x0B56, 0x0B57}, {0x0BBE, 0x0BBE},
    {0x0BD7, 0x0BD7}, {0x0CC2, 0x0CC2}, {0x0CD5, 0x0CD6}, {0x0D3E, 0x0D3E}, {0x0D57, 0x0D57},
    {0x0DCF, 0x0DCF}, {0x0DDF, 0x0DDF}, {0x0F73, 0x0F73}, {0x0F75, 0x0F75}, {0x0F81, 0x0F81},
    {0x102E, 0x102E}, {0x1161, 0x1175}, {0x11A8, 0x11C2}, {0x1B35, 0x1B35}, {0x11127, 0x11127},
    {0x1133E, 0x1133E}, {0x11357, 0x11357}, {0x114B0, 0x114B0}, {0x114BA, 0x114BA}, {0x114BD, 0x114BD},
    {0x115AF, 0x115AF}, {0x11930, 0x11930},
}};
// clang-format on

// Whether the text may be cut just before `codePoint` and each side composed
// on its own with the same result as the whole.
bool StartsAFreshComposition(char32_t codePoint)
{
    if (codePoint < 0x300) // the usual case, answered at once
        return true;
    if (QChar::combiningClass(codePoint) != 0)
        return false;
    const auto holds = [codePoint](const auto &range) { return range.first <= codePoint && codePoint <= range.second; };
    return std::none_of(JoiningStarters.begin(), JoiningStarters.end(), holds);
}

// Where the piece that begins at `start` ends: at least `length` characters
// on, before the first character that starts a fresh composition.
qsizetype PieceEnd(QStringView text, qsizetype start, qsizetype length)
{
    for (qsizetype end = start + length; end < text.size(); ++end) {
        const QChar c = text[end];
        if (c.isLowSurrogate())
            continue; // never cut a pair
        const char32_t codePoint = c.isHighSurrogate() && end + 1 < text.size()
                                       ? QChar::surrogateToUcs4(c, text[end + 1])
                                       : c.unicode();
        if (StartsAFreshComposition(codePoint))
            return end;
    }
    return text.size();
}

} // namespace

// NFC, piece by piece. Qt's NFC of one string that has characters to
// compose takes time that grows with the square of its length (a pasted
// megabyte of decomposed accents took 4 s); pieces of bounded length keep
// the cost linear. Text below U+0300, which NFC leaves as it is, is not copied.
QString Composed(const QString &text)
{
    constexpr qsizetype PieceLength = 4096;
    const auto plain = [](QStringView piece) {
        return std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.unicode() < 0x300; });
    };
    if (plain(text))
        return text;
    QString composed;
    composed.reserve(text.size());
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = PieceEnd(text, start, PieceLength);
        const QStringView piece = QStringView(text).sliced(start, end - start);
        if (plain(piece))
            composed += piece;
        else
            composed += piece.toString().normalized(QString::NormalizationForm_C);
        start = end;
    }
    return composed;
}

std::u16string_view Utf16Of(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

std::string ToWindows1252(const QString &text) { return CodePageBytes(Utf16Of(Composed(text))); }

QString FromWindows1252(const std::string &bytes)
{
    const std::u16string text = CodePageText(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
