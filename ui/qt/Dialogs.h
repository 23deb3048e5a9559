#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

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

    static void SetNextFileName(const QString &path);
    static void SetNextCancel();

private:
    QString LastPath;
};

// "OK" / "Annuler" question, centred on the screen; true only for "OK".
class TConfirmBox {
public:
    static bool Ask(const QString &caption, const QString &text);
    static void SetNextAnswer(bool ok);
};

// The error report, captioned with the application title.
class TErrorBox {
public:
    static void Show(const QString &text);
    // While recording, Show only collects its texts instead of blocking.
    static void SetRecording(bool on);
    static QStringList TakeShownTexts();
};
