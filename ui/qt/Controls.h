#pragma once

#include "ui/qt/Look.h"
#include "ui/layout/Control.h"

#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

class QLineEdit;

// The widgets of a window, built from its table: each control stands at a
// fixed position in its parent and is named as the table names it.

// A silver text field that keeps to one line; `refused` runs when a person's
// edit would take it past FieldLimit.
QLineEdit *MakeEdit(QWidget *parent, const char *name, QRect geometry, const QFont &font,
                    std::function<void()> refused = {}, std::function<void()> outOfMemory = {});

// What the window being built does with its buttons and fields.
struct TControlHooks {
    // Has a click on the button of `control` run the window's handler for it.
    std::function<void(QPushButton *button, const TControl &control)> ConnectClick;
    // A person's edit of a field would have taken it past FieldLimit.
    std::function<void()> FieldFull;
    // Memory ran out as text came into a field from outside.
    std::function<void()> OutOfMemory;
};

// Gives `window` the name, title, font, colour, size and place of its table.
void SetUpWindow(QWidget *window, const TWindow &table);

// Builds every control of `controls` on `window`, in table order, parents
// first, each button with a command connected by `hooks`; the open-file
// dialog is the window's to make. Then chains the focus order, gives the
// arrow keys their panels and the captions their letters, and focuses the
// first control.
void BuildControls(QWidget *window, std::span<const TControl> controls, const TControlHooks &hooks);

// The control `name` of `window`; a missing one is a programming error
// (std::logic_error).
QObject *ControlNamed(const QWidget *window, std::string_view name);
template <class T>
T *ControlNamed(const QWidget *window, std::string_view name)
{
    auto *control = dynamic_cast<T *>(ControlNamed(window, name));
    if (control == nullptr)
        throw std::logic_error("control of another kind: " + std::string(name));
    return control;
}

// Points a form's field `member` at its control `name` of `window`.
template <class T>
void FindMember(T *&member, const QWidget *window, std::string_view name)
{
    member = ControlNamed<T>(window, name);
}

// Sets a field's text and shows its beginning, even when the text is wider
// than the field (a long path in console, a long line in LineView).
void ShowFromStart(QLineEdit *field, const QString &text);

// Sets a field's text and shows its end when the text is wider than the field:
// in console the file name and " ouvert" matter more than the folders.
void ShowToEnd(QLineEdit *field, const QString &text);
