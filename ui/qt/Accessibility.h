#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

class QLineEdit;
class QWidget;

// What screen readers hear of the two windows.

// Tells Qt how to present the program's own widgets to screen readers: each
// panel as a group of controls, the main window as a window, the status
// notice as a notification. Runs once the QApplication exists.
void InstallAccessibility();

// Names every text field, the emblem and each button whose caption reads
// badly aloud ("! Ajouter", "C/B"), describes each chord button's fingering
// (ui/layout/SpokenNames.h), names each panel (ui/layout/PanelNames.h) and
// adds the status notice. Runs once every control of the window's table
// exists; a missing one is a programming error (std::logic_error).
void DescribeMainWindow(QWidget *form);

// Names the About box's text field and emblem, and gathers its name, version
// and date into one label's name.
void DescribeAboutBox(QWidget *box);

// Has screen readers speak the text the program has just put into the status
// field, once, wherever the focus is.
void AnnounceStatus(QLineEdit *console);

// The status as screen readers hear it: a label of zero size, so that nobody
// sees it, shown again with each message. Qt 6.4 has no announcement event,
// and a screen reader speaks a notification that appears whatever has the
// focus. The field itself keeps the text for whoever tabs to it.
class TStatusNotice : public QLabel {
public:
    explicit TStatusNotice(QWidget *window);

    // Speaks `message` once the running operation is over, any box it showed
    // has closed and the window is active again; of several messages of one
    // operation only the last is spoken.
    void Announce(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowPending();

    QString Pending;
    QTimer AfterOperation;
    bool WaitingForWindow = false;
};
