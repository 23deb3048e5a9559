#include "ui/qt/SingleLineField.h"

#include <QLineEdit>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// NUL ends the text as the platform's C strings end it; the others break lines.
bool EndsLine(QChar c)
{
    return c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\0';
}

bool HoldsLineEnd(const QString &text) { return std::any_of(text.cbegin(), text.cend(), EndsLine); }

// Remembers the field's last clean text, so that it can tell what came in.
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
        // program's own texts come by setText.
        const bool byPerson = Field->isModified();
        if (!HoldsLineEnd(text) && (text.size() <= FieldLimit || !byPerson)) {
            Clean = text;
            return;
        }
        // What came in lies between the part of the old text kept in front
        // and the part kept behind. The cursor stands just after what came in,
        // so nothing behind it can be new.
        const qsizetype behindLimit = std::min(text.size() - Field->cursorPosition(), Clean.size());
        qsizetype behind = 0;
        while (behind < behindLimit && text[text.size() - 1 - behind] == Clean[Clean.size() - 1 - behind])
            ++behind;
        const qsizetype frontLimit = std::min(text.size(), Clean.size()) - behind;
        qsizetype front = 0;
        while (front < frontLimit && text[front] == Clean[front])
            ++front;

        QString added = text.mid(front, text.size() - behind - front);
        added.truncate(std::find_if(added.cbegin(), added.cend(), EndsLine) - added.cbegin());
        const QString kept = text.left(front) + added + text.right(behind);
        if (byPerson && kept.size() > FieldLimit) {
            Field->setText(Clean);
            Field->setCursorPosition(static_cast<int>(front));
            // The box waits for the edit to end: a drop, for one, must answer
            // the program it came from first.
            if (Refused)
                QTimer::singleShot(0, Field, Refused);
            return;
        }
        // The text before and after came from the old, clean text; so setText
        // brings this function back only to store the result. The undo history
        // goes with it, which keeps an undo from bringing the line end back.
        Field->setText(kept);
        Field->setCursorPosition(static_cast<int>(front + added.size()));
    }

    QLineEdit *Field;
    QString Clean;
    std::function<void()> Refused;
};

} // namespace

void KeepToOneLine(QLineEdit *field, std::function<void()> refused)
{
    new TOneLineGuard(field, std::move(refused));
}
