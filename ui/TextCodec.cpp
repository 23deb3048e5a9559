#include "ui/TextCodec.h"

#include <QList>

#include <array>

namespace {

// Bytes 0x80..0x9F. The five bytes Windows-1252 leaves undefined map to the
// C1 control of the same value, as Windows itself does.
constexpr std::array<char16_t, 32> HighControlBlock = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

char ByteFor(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

std::string ToWindows1252(const QString &text)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(composed.size()));
    // toUcs4 turns a surrogate pair into one code point, so a character
    // outside the BMP gives one "?", not two; a lone surrogate becomes U+FFFD.
    for (const char32_t codePoint : composed.toUcs4())
        bytes.push_back(ByteFor(codePoint));
    return bytes;
}

QString FromWindows1252(const std::string &bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 && value <= 0x9F)
            text.append(QChar(HighControlBlock[value - 0x80]));
        else
            text.append(QChar(char16_t{value}));
    }
    return text;
}
