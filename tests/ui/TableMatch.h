#pragma once

#include "tests/ui/UiTestSupport.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Look.h"
#include "ui/qt/TextCodec.h"
#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/Control.h"
#include "ui/layout/MainWindowLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>

// Checks a built Qt window against its table, row by row: the table is the
// one statement of what each control is; these walks only read it.

inline QString NameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Every row of `controls` is a control of `window` with the row's parent,
// rectangle, text, tick, colours, font, focus and details. Text fields are
// compared with their initial text only when `fieldsAsBuilt` (the main
// window's start-up writes its status into console).
inline void CheckMatchesTable(QWidget *window, std::span<const TControl> controls, bool fieldsAsBuilt)
{
    for (const TControl &row : controls) {
        const QByteArray where = NameOf(row.Name).toLatin1();
        if (row.Kind == TControlKind::OpenDialog) {
            auto *dialog = ControlNamed<TOpenDialog>(window, row.Name);
            QCOMPARE(dialog->Title, FromWindows1252(TextOf(row)));
            continue;
        }
        auto *control = ControlNamed<QWidget>(window, row.Name);
        QVERIFY2(control->parentWidget()->objectName() == NameOf(row.Parent), where);
        QVERIFY2(control->geometry() == QRect(row.Rect.Left, row.Rect.Top, row.Rect.Width, row.Rect.Height), where);
        QVERIFY2(control->isEnabled(), where);
        QVERIFY2(bool(control->focusPolicy() & Qt::TabFocus) == TakesFocus(row.Kind), where);
        const QString text = FromWindows1252(TextOf(row));
        switch (row.Kind) {
        case TControlKind::Panel:
            QVERIFY2(control->palette().color(QPalette::Window) == Look::ColourOf(row.Colour), where);
            break;
        case TControlKind::Label: {
            auto *label = qobject_cast<QLabel *>(control);
            QVERIFY2(label->text() == text, where);
            QVERIFY2(label->autoFillBackground() == HasRgb(row.Colour), where);
            if (HasRgb(row.Colour))
                QVERIFY2(label->palette().color(QPalette::Window) == Look::ColourOf(row.Colour), where);
            QVERIFY2(label->wordWrap() == (row.Extra == TExtra::WordWrap), where);
            break;
        }
        case TControlKind::Image:
            QVERIFY2(!qobject_cast<QLabel *>(control)->pixmap().isNull(), where);
            break;
        case TControlKind::Edit: {
            auto *field = qobject_cast<QLineEdit *>(control);
            if (fieldsAsBuilt)
                QVERIFY2(field->text() == text, where);
            QVERIFY2(field->palette().color(QPalette::Base) == Look::ColourOf(row.Colour), where);
            break;
        }
        case TControlKind::CheckBox: {
            auto *box = qobject_cast<QCheckBox *>(control);
            QVERIFY2(box->text() == text, where);
            QVERIFY2(box->isChecked() == row.Ticked, where);
            break;
        }
        case TControlKind::Button: {
            auto *button = qobject_cast<QPushButton *>(control);
            QVERIFY2(button->text() == text, where);
            QVERIFY2(button->isDefault() == (row.Extra == TExtra::DefaultButton), where);
            QVERIFY2(button->autoDefault(), where); // Enter clicks the focused one
            QVERIFY2((button->cursor().shape() == Qt::WhatsThisCursor) == (row.Extra == TExtra::HelpPointer), where);
            break;
        }
        case TControlKind::OpenDialog: break;
        }
        const TFontFace face = FontOf(row.Font);
        QVERIFY2(control->font().family() == NameOf(face.Family), where);
        QVERIFY2(control->font().pixelSize() == face.PixelHeight, where);
    }
}

// The object names Tab visits in `window`, first to last, from its table.
inline QStringList FocusOrderNames(std::span<const TControl> controls, std::string_view window)
{
    QStringList names;
    for (const TControl *row : FocusOrder(controls, window))
        names << NameOf(row->Name);
    return names;
}

// How many rows of `controls` are of `kind`.
inline qsizetype CountOf(std::span<const TControl> controls, TControlKind kind)
{
    return std::ranges::count(controls, kind, &TControl::Kind);
}

// How many rows of both windows' tables are of one of `kinds`.
inline qsizetype CountInBothWindows(std::initializer_list<TControlKind> kinds)
{
    qsizetype count = 0;
    for (const TControlKind kind : kinds)
        count += CountOf(Layout::Form1Controls, kind) + CountOf(Layout::AboutBoxControls, kind);
    return count;
}
