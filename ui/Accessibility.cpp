#include "ui/Accessibility.h"

#include "ui/TextCodec.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString EmblemName = QStringLiteral("Emblème de Strumo");

QString StringName(int stringIndex)
{
    return FromWindows1252(std::string(1, StringNames.at(static_cast<std::size_t>(stringIndex))));
}

// "rangée des accords" for row 0, "corde e" .. "corde E" for the strings.
QString RowName(int row)
{
    return row == 0 ? QStringLiteral("rangée des accords") : QStringLiteral("corde ") + StringName(row - 1);
}

template <class T>
T *Named(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

void SetName(QWidget *control, const QString &name)
{
    if (control != nullptr)
        control->setAccessibleName(name);
}

// Edit<first> .. Edit<first + 6>, one per row, named "<area>, <row>".
void NameRowFields(const QWidget *form, int firstNumber, const QString &area)
{
    for (int row = 0; row < RowCount; ++row)
        SetName(Named<QLineEdit>(form, QStringLiteral("Edit%1").arg(firstNumber + row)),
                area + QStringLiteral(", ") + RowName(row));
}

} // namespace

QString FingeringDescription(const TChordShape &chord)
{
    QStringList strings;
    for (int i = 0; i < StringCount; ++i) {
        const char mark = chord.FretMarks.at(static_cast<std::size_t>(i));
        strings.append(StringName(i) + QLatin1Char(' ') +
                       (mark == '-' ? QStringLiteral("non jouée") : FromWindows1252(std::string(1, mark))));
    }
    return strings.join(QStringLiteral(", "));
}

void DescribeMainWindow(QWidget *form)
{
    NameRowFields(form, 1, QStringLiteral("Ligne courante"));
    NameRowFields(form, 8, QStringLiteral("Zone d'édition"));
    SetName(Named<QLineEdit>(form, QStringLiteral("console")), QStringLiteral("État du fichier"));
    SetName(Named<QLabel>(form, QStringLiteral("Image1")), EmblemName);

    // Label3 "//" .. Label9 "E |" stand beside Edit8 .. Edit14. Their captions
    // have no "&", so a buddy adds no shortcut.
    for (int row = 0; row < RowCount; ++row) {
        QLabel *label = Named<QLabel>(form, QStringLiteral("Label%1").arg(3 + row));
        QLineEdit *field = Named<QLineEdit>(form, QStringLiteral("Edit%1").arg(8 + row));
        if (label != nullptr)
            label->setBuddy(field);
    }

    for (int i = 0; i < ChordCount; ++i) {
        if (auto *button = Named<QAbstractButton>(form, QStringLiteral("Button%1").arg(12 + i)))
            button->setAccessibleDescription(FingeringDescription(ChordPalette.at(static_cast<std::size_t>(i))));
    }
}

void DescribeAboutBox(QWidget *box)
{
    SetName(Named<QLineEdit>(box, QStringLiteral("Edit1")), QStringLiteral("Adresse du site web"));
    SetName(Named<QLabel>(box, QStringLiteral("Image1")), EmblemName);
}

void AnnounceStatus(QLineEdit *console)
{
    // The message travels as the field's description. Qt 6.4 has no
    // announcement event, and its Linux bridge drops a value change from a
    // text field (with a warning), while a description change carries the
    // new text to the screen reader. A repeated message is told again.
    const QString message = console->text();
    if (console->accessibleDescription() != message) {
        console->setAccessibleDescription(message); // raises DescriptionChanged
        return;
    }
    QAccessibleEvent again(console, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&again);
}
