#include "ui/qt/ErrorLog.h"

#include "output/FileError.h"
#include "ui/layout/ErrorLogLine.h"
#include "ui/layout/MainWindowBehaviour.h"
#include "ui/qt/TextCodec.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <utility>

namespace {

bool Recording = false;
QList<QByteArray> RecordedLines;

// One character in the encoding of the C library's locale, the one strerror
// speaks; false when the locale has no such character.
bool AppendInLocale(QByteArray &bytes, char32_t c)
{
    char encoded[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(encoded, static_cast<wchar_t>(c), &state);
    if (length == static_cast<std::size_t>(-1))
        return false;
    bytes.append(encoded, static_cast<qsizetype>(length));
    return true;
}

// Text for standard error, in the same encoding as strerror's words beside it
// (Qt's toLocal8Bit gives UTF-8 whatever the locale). A letter the locale
// cannot hold loses its accent ("e" for "é" in the C locale), and anything
// else becomes "?".
QByteArray SystemText(const QString &text)
{
    QByteArray bytes;
    for (const char32_t c : text.toUcs4()) {
        if (AppendInLocale(bytes, c))
            continue;
        const QString decomposed = QChar::decomposition(c);
        if (decomposed.isEmpty() || !AppendInLocale(bytes, decomposed.front().unicode()))
            bytes.append('?');
    }
    return bytes;
}

// Core text is Windows-1252.
QByteArray SystemText(const std::string &windows1252) { return SystemText(FromWindows1252(windows1252)); }

} // namespace

QByteArray ErrorLogLine(const TErrorReport &error)
{
    const TLogWords words{[](const std::string &text) { return SystemText(text).toStdString(); },
                          [](int number) {
                              // strerror speaks the locale's language, in the locale's encoding.
                              return std::string(std::strerror(number)) + " (errno " + std::to_string(number) + ')';
                          }};
    return QByteArray::fromStdString(ErrorLogLine(error, words));
}

QByteArray ErrorLogLine(const TFileError &error)
{
    return ErrorLogLine(ReportOf(error));
}

QByteArray ErrorLogLine(const QString &boxText)
{
    QString text = boxText;
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return QByteArray(ErrorLogPrefix.data(), static_cast<qsizetype>(ErrorLogPrefix.size())) + SystemText(text);
}

void TErrorLog::Write(const QByteArray &line)
{
    if (Recording) {
        RecordedLines.append(line);
        return;
    }
    const QByteArray withEnd = line + '\n';
    std::fwrite(withEnd.constData(), 1, static_cast<std::size_t>(withEnd.size()), stderr);
    std::fflush(stderr);
}

void TErrorLog::SetRecording(bool on)
{
    Recording = on;
    RecordedLines.clear();
}

QList<QByteArray> TErrorLog::TakeWrittenLines()
{
    return std::exchange(RecordedLines, {});
}
