#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

// The modal boxes the Qt windows show, behind one interface as on Windows
// (ui/win32/Win32Dialogs.h): the windows are given it, so that a test answers
// the boxes in advance and no test waits for a person.
class TDialogs {
public:
    virtual ~TDialogs() = default;
    // The open-file dialog titled `title` over `parent` (none at start-up),
    // its name field holding `offered` (in its folder), no filter; with
    // `createPrompt` it asks before it returns the name of a file that does
    // not exist. The full path chosen, or nullopt when cancelled.
    virtual std::optional<QString> OpenFile(QWidget *parent, const QString &title, bool createPrompt,
                                            const QString &offered) = 0;
    // "OK" / "Annuler" question, centred on the screen; true only for "OK".
    virtual bool AskOkCancel(const QString &caption, const QString &text) = 0;
    // The error report, captioned with the application title.
    virtual void ShowError(const QString &text) = 0;
};

// The system's own boxes.
TDialogs &SystemDialogs();

// OpenDialog1: the main window's open-file dialog, its title and option.
class TOpenDialog : public QObject {
    Q_OBJECT

public:
    explicit TOpenDialog(TDialogs &dialogs, QObject *parent = nullptr);

    QString Title;
    bool CreatePrompt = false; // ask before returning a missing file's name
    // The full path chosen, or nullopt when cancelled; `offered` is the name
    // it opens with (the window's behaviour says which).
    std::optional<QString> Execute(QWidget *parent, const QString &offered);

private:
    TDialogs &Dialogs;
};
