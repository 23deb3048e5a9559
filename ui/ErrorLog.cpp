#include "ui/ErrorLog.h"

#include "output/FileError.h"
#include "ui/TextCodec.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

const QByteArray Prefix = QByteArrayLiteral("strumo: ");

bool Recording = false;
QList<QByteArray> RecordedLines;

// Core text is Windows-1252; standard error takes the system's encoding.
QByteArray SystemText(const std::string &windows1252) { return FromWindows1252(windows1252).toLocal8Bit(); }

} // namespace

QByteArray ErrorLogLine(const TFileError &error)
{
    const TFailedCall &call = error.Call();
    if (call.Operation.empty())
        return ErrorLogLine(FromWindows1252(error.Text()));
    // The path goes out byte for byte, as the system knows it.
    QByteArray line = Prefix + SystemText(call.Operation) + " de " + QByteArray::fromStdString(call.Path) + ": ";
    if (call.Errno != 0) {
        // strerror speaks the system's language, in the system's encoding.
        line += QByteArray(std::strerror(call.Errno)) + " (errno " + QByteArray::number(call.Errno) + ')';
    } else {
        line += SystemText(call.Detail) + " (sans errno)";
    }
    return line;
}

QByteArray ErrorLogLine(const QString &boxText)
{
    QString text = boxText;
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return Prefix + text.toLocal8Bit();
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
