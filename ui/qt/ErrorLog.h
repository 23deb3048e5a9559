#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TFileError;
struct TErrorReport;

// The error-log line (ui/layout/ErrorLogLine.h) on standard error, wholly in
// the encoding of the locale, which is that of strerror's words in it.
QByteArray ErrorLogLine(const TErrorReport &error);
QByteArray ErrorLogLine(const TFileError &error);
// For an error that carries no system call: its box text, full stop dropped.
QByteArray ErrorLogLine(const QString &boxText);

class TErrorLog {
public:
    // Writes the line and its line end to standard error.
    static void Write(const QByteArray &line);
    // While recording, Write keeps its lines for TakeWrittenLines instead.
    static void SetRecording(bool on);
    static QList<QByteArray> TakeWrittenLines();
};
