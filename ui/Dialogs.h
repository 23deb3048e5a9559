#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// Thin wrappers around the modal boxes the program shows. Each has a hook a
// test uses to answer it in advance, so no test ever waits for a person.

// The open-file dialog: no filter, opens at the path chosen last, and asks
// before returning the name of a file that does not exist yet.
class TOpenDialog : public QObject {
    Q_OBJECT

public:
    explicit TOpenDialog(QObject *parent = nullptr);

    QString Title;
    bool CreatePrompt = false; // ask before returning a missing file's name
    // The full path chosen, or nullopt when cancelled.
    std::optional<QString> Execute(QWidget *parent);

    static void setNextFileName(const QString &path);
    static void setNextCancel();

private:
    QString LastPath;
};

// "OK" / "Annuler" question, centred on the screen; true only for "OK".
class TConfirmBox {
public:
    static bool Ask(const QString &caption, const QString &text);
    static void setNextAnswer(bool ok);
};

// The error report, captioned with the application title.
class TErrorBox {
public:
    static void Show(const QString &text);
    // While recording, Show only collects its texts instead of blocking.
    static void setRecording(bool on);
    static QStringList takeShownTexts();
};

// Runs one handler to its end. A file error, or any other exception, becomes
// the error box here, with its line on standard error (ui/ErrorLog.h), so
// nothing ever crosses the event loop.
void RunGuarded(const std::function<void()> &handler);
