#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TFileError;

// Beside every error box, one line on standard error for a person asking for
// help or a packager reading the journal, wholly in the encoding of the
// locale, which is that of the system's own words in it:
// "strumo: ouverture de /tmp/tab.txt: No such device or address (errno 6)".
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
