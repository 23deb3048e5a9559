#pragma once

#include "ui/qt/Dialogs.h"

#include <QStringList>

#include <optional>
#include <utility>

// The boxes the windows under test are given: a file dialog or question the
// test answered in advance is answered so, error boxes are recorded while the
// test asks for it, and anything else is the system's own box (for a test
// that drives it, or a test that fails by leaving one open).
class TTestDialogs final : public TDialogs {
public:
    void SetNextFileName(const QString &path) { NextFile = std::optional<QString>(path); }
    void SetNextCancel() { NextFile = std::optional<QString>(); }
    void SetNextAnswer(bool ok) { NextAnswer = ok; }
    // While recording, error boxes only collect their texts instead of blocking.
    void SetRecording(bool on)
    {
        Recording = on;
        Recorded.clear();
    }
    QStringList TakeShownTexts() { return std::exchange(Recorded, {}); }

    std::optional<QString> OpenFile(QWidget *parent, const QString &title, bool createPrompt,
                                    const QString &offered) override
    {
        if (NextFile)
            return *std::exchange(NextFile, std::nullopt);
        return SystemDialogs().OpenFile(parent, title, createPrompt, offered);
    }
    bool AskOkCancel(const QString &caption, const QString &text) override
    {
        if (NextAnswer)
            return *std::exchange(NextAnswer, std::nullopt);
        return SystemDialogs().AskOkCancel(caption, text);
    }
    void ShowError(const QString &text) override
    {
        if (Recording)
            Recorded.append(text);
        else
            SystemDialogs().ShowError(text);
    }

private:
    std::optional<std::optional<QString>> NextFile;
    std::optional<bool> NextAnswer;
    bool Recording = false;
    QStringList Recorded;
};

// The one set of boxes every window of a test program is given.
inline TTestDialogs &TestDialogs()
{
    static TTestDialogs dialogs;
    return dialogs;
}
