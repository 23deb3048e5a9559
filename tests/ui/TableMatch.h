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

// Checks a built Qt window against its table, control by control: the table
// is the one statement of what each control is; these walks only read it.

inline QString NameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Every control of `controls` is a widget of `window` with the control's parent,
// rectangle, text, tick, colours, font, focus and details. Text fields are
// compared with their initial text only when `fieldsAsBuilt` (the main
// window's start-up writes its status into console).
inline void CheckMatchesTable(QWidget *window, std::span<const TControl> controls, bool fieldsAsBuilt)
{
    for (const TControl &control : controls) {
        const QByteArray where = NameOf(control.Name).toLatin1();
        if (control.Kind == TControlKind::OpenDialog) {
            auto *dialog = ControlNamed<TOpenDialog>(window, control.Name);
            QCOMPARE(dialog->Title, FromWindows1252(TextOf(control)));
            continue;
        }
        auto *widget = ControlNamed<QWidget>(window, control.Name);
        QVERIFY2(widget->parentWidget()->objectName() == NameOf(control.Parent), where);
        const TRect &rect = control.Rect;
        QVERIFY2(widget->geometry() == QRect(rect.Left, rect.Top, rect.Width, rect.Height), where);
        QVERIFY2(widget->isEnabled(), where);
        QVERIFY2(bool(widget->focusPolicy() & Qt::TabFocus) == TakesFocus(control.Kind), where);
        const QString text = FromWindows1252(TextOf(control));
        switch (control.Kind) {
        case TControlKind::Panel:
            QVERIFY2(widget->palette().color(QPalette::Window) == Look::ColourOf(control.Colour), where);
            break;
        case TControlKind::Label: {
            auto *label = qobject_cast<QLabel *>(widget);
            QVERIFY2(label->text() == text, where);
            QVERIFY2(label->autoFillBackground() == HasRgb(control.Colour), where);
            if (HasRgb(control.Colour))
                QVERIFY2(label->palette().color(QPalette::Window) == Look::ColourOf(control.Colour), where);
            QVERIFY2(label->wordWrap() == (control.Extra == TExtra::WordWrap), where);
            break;
        }
        case TControlKind::Image:
            QVERIFY2(!qobject_cast<QLabel *>(widget)->pixmap().isNull(), where);
            break;
        case TControlKind::Edit: {
            auto *field = qobject_cast<QLineEdit *>(widget);
            if (fieldsAsBuilt)
                QVERIFY2(field->text() == text, where);
            QVERIFY2(field->palette().color(QPalette::Base) == Look::ColourOf(control.Colour), where);
            break;
        }
        case TControlKind::CheckBox: {
            auto *box = qobject_cast<QCheckBox *>(widget);
            QVERIFY2(box->text() == text, where);
            QVERIFY2(box->isChecked() == control.Ticked, where);
            break;
        }
        case TControlKind::Button: {
            auto *button = qobject_cast<QPushButton *>(widget);
            QVERIFY2(button->text() == text, where);
            QVERIFY2(button->isDefault() == (control.Extra == TExtra::DefaultButton), where);
            QVERIFY2(button->autoDefault(), where); // Enter clicks the focused one
            const bool helpPointer = control.Extra == TExtra::HelpPointer;
            QVERIFY2((button->cursor().shape() == Qt::WhatsThisCursor) == helpPointer, where);
            break;
        }
        case TControlKind::OpenDialog: break;
        }
        const TFontFace face = FontOf(control.Font);
        QVERIFY2(widget->font().family() == NameOf(face.Family), where);
        QVERIFY2(widget->font().pixelSize() == face.PixelHeight, where);
    }
}

// The object names Tab visits in `window`, first to last, from its table.
inline QStringList FocusOrderNames(std::span<const TControl> controls, std::string_view window)
{
    QStringList names;
    for (const TControl *control : FocusOrder(controls, window))
        names << NameOf(control->Name);
    return names;
}

// How many controls of `controls` are of `kind`.
inline qsizetype CountOf(std::span<const TControl> controls, TControlKind kind)
{
    return std::ranges::count(controls, kind, &TControl::Kind);
}

// How many controls of both windows' tables are of one of `kinds`.
inline qsizetype CountInBothWindows(std::initializer_list<TControlKind> kinds)
{
    qsizetype count = 0;
    for (const TControlKind kind : kinds)
        count += CountOf(Layout::Form1Controls, kind) + CountOf(Layout::AboutBoxControls, kind);
    return count;
}
