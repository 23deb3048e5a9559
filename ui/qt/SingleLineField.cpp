#include "ui/qt/SingleLineField.h"

#include "ui/layout/FieldRule.h"
#include "ui/qt/TextCodec.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QObject>
#include <QTimer>

#include <new>
#include <utility>

namespace {

QString FromUtf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Remembers the field's last clean text, so that the field rule can tell what
// came in.
class TOneLineGuard : public QObject {
public:
    TOneLineGuard(QLineEdit *field, std::function<void()> refused)
        : QObject(field), Field(field), Clean(field->text()), Refused(std::move(refused))
    {
        connect(field, &QLineEdit::textChanged, this, &TOneLineGuard::TextChanged);
        TextChanged(field->text());
    }

private:
    void TextChanged(const QString &text)
    {
        // Qt counts as the person's every edit since the last setText; the
        // program's own texts come by setText, and are only cut at a line end.
        if (!Field->isModified()) {
            const std::size_t firstLine = FirstLine(Utf16Of(text)).size();
            if (firstLine == static_cast<std::size_t>(text.size()))
                Clean = text;
            else
                Field->setText(text.left(static_cast<qsizetype>(firstLine)));
            return;
        }
        const qsizetype caret = Field->cursorPosition();
        const QString before = Composed(text.left(caret));
        const QString after = Composed(text.mid(caret));
        const TFieldOutcome outcome = FieldRule(Utf16Of(Clean), Utf16Of(before), Utf16Of(after));
        if (outcome.Verdict == TFieldVerdict::Refuse) {
            Field->setText(Clean);
            Field->setCursorPosition(static_cast<int>(outcome.Front));
            // The box waits for the edit to end: a drop, for one, must answer
            // the program it came from first.
            if (Refused)
                QTimer::singleShot(0, Field, Refused);
            return;
        }
        const QString kept = Clean.left(static_cast<qsizetype>(outcome.Front)) + FromUtf16(outcome.Inserted) +
                             Clean.right(static_cast<qsizetype>(outcome.Behind));
        if (kept == text) {
            Clean = text;
            return;
        }
        // The text before and after came from the old, clean text; so setText
        // brings this function back only to store the result. The undo history
        // goes with it, which keeps an undo from bringing the line end back.
        Field->setText(kept);
        Field->setCursorPosition(static_cast<int>(outcome.Caret()));
    }

    QLineEdit *Field;
    QString Clean;
    std::function<void()> Refused;
};

// Text from outside the program is made into a QString only once a person
// pastes or drops it, inside Qt's own handlers: a clipboard of ten megabytes
// under a memory limit then threw std::bad_alloc through the event loop and
// ended the program. Each way in fetches the text here instead, where running
// out of memory shows "Mémoire insuffisante." and leaves the field, and the
// pending line, as they were.
class TPasteGuard : public QObject {
public:
    TPasteGuard(QLineEdit *field, std::function<void()> outOfMemory)
        : QObject(field), Field(field), OutOfMemory(std::move(outOfMemory))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != Field || Field->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: // Ctrl+V, Shift+Insert
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
                return false;
            Paste([] { return QGuiApplication::clipboard()->text(QClipboard::Clipboard); });
            return true;
        case QEvent::MouseButtonRelease: // the X11 selection; Qt's cursor is already at the click
            if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            Field->deselect();
            Paste([] { return QGuiApplication::clipboard()->text(QClipboard::Selection); });
            return true;
        case QEvent::ContextMenu: ShowContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos()); return true;
        case QEvent::Drop: return Drop(static_cast<QDropEvent *>(event));
        default: return false;
        }
    }

private:
    // Inserts the text `fetch` gives, as Qt's own paste does, or shows the
    // box once the event is over when memory runs out.
    template <typename Fetch>
    bool Paste(Fetch fetch)
    {
        try {
            const QString text = fetch();
            if (!text.isEmpty() || Field->hasSelectedText())
                Field->insert(text);
            return true;
        } catch (const std::bad_alloc &) {
            if (OutOfMemory)
                QTimer::singleShot(0, Field, OutOfMemory);
            return false;
        }
    }

    // Qt's own menu, whose "Coller" pastes through Paste. Making it asks for
    // the clipboard's text too, to tell whether "Coller" is on.
    void ShowContextMenu(const QPoint &where)
    {
        QMenu *menu = nullptr;
        if (!Paste([&] {
                menu = Field->createStandardContextMenu();
                return QString();
            }))
            return;
        // Known by its text, in Qt's own words: Qt names none of its actions.
        const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction *action : menu->actions()) {
            if (!action->text().startsWith(pasteText))
                continue;
            disconnect(action, &QAction::triggered, Field, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { Paste([] { return QGuiApplication::clipboard()->text(QClipboard::Clipboard); }); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(where);
    }

    // A drag from within the field moves its own text, which Qt does; text
    // from anywhere else comes in here, where Qt would put it.
    bool Drop(QDropEvent *drop)
    {
        if (drop->source() == Field)
            return false;
        QDragLeaveEvent leave; // ends the drop cursor Qt shows while dragging over
        QCoreApplication::sendEvent(Field, &leave);
        const int at = Field->cursorPositionAt(drop->position().toPoint());
        const QMimeData *data = drop->mimeData();
        if (Paste([&] {
                const QString text = data->text();
                Field->setCursorPosition(at);
                return text;
            }))
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }

    QLineEdit *Field;
    std::function<void()> OutOfMemory;
};

} // namespace

void KeepToOneLine(QLineEdit *field, std::function<void()> refused)
{
    new TOneLineGuard(field, std::move(refused));
}

void GuardPastes(QLineEdit *field, std::function<void()> outOfMemory)
{
    new TPasteGuard(field, std::move(outOfMemory));
}
