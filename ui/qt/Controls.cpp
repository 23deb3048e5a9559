#include "ui/qt/Controls.h"

#include "ui/qt/Keyboard.h"
#include "ui/qt/SingleLineField.h"
#include "ui/qt/TextCodec.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <map>
#include <utility>

namespace {

template <class TWidget>
TWidget *Place(TWidget *control, const char *name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QRect GeometryOf(const TControl &control)
{
    return {control.Rect.Left, control.Rect.Top, control.Rect.Width, control.Rect.Height};
}

QString CaptionOf(const TControl &control)
{
    return FromWindows1252(TextOf(control));
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *label = Place(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const TControl &control)
{
    QLabel *label = MakeLabel(parent, name, CaptionOf(control), GeometryOf(control));
    if (HasRgb(control.Colour)) // a panel title on silver whatever its panel's colour
        Look::PaintBackground(label, Look::ColourOf(control.Colour));
    label->setWordWrap(control.Extra == TExtra::WordWrap);
    return label;
}

QLabel *MakeImage(QWidget *parent, const char *name, const TControl &control)
{
    QLabel *image = MakeLabel(parent, name, QString(), GeometryOf(control));
    image->setPixmap(Look::Emblem());
    return image;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const TControl &control)
{
    auto *button = Place(new QPushButton(CaptionOf(control), parent), name, GeometryOf(control));
    // What Enter clicks is TKeyClicks's, from the rules; these give the
    // buttons the toolkit's look of a default and a focused button.
    button->setAutoDefault(true);
    if (control.Extra == TExtra::DefaultButton)
        button->setDefault(true);
    if (control.Extra == TExtra::HelpPointer)
        button->setCursor(Qt::WhatsThisCursor);
    return button;
}

// The widget of one control; nullptr for the open dialog, which is no widget.
QWidget *MakeControl(QWidget *parent, const TControl &control, const TControlHooks &hooks)
{
    const std::string name(control.Name);
    switch (control.Kind) {
    case TControlKind::Panel: return Place(new TPanel(parent, control.Colour), name.c_str(), GeometryOf(control));
    case TControlKind::Label: return MakeLabel(parent, name.c_str(), control);
    case TControlKind::Image: return MakeImage(parent, name.c_str(), control);
    case TControlKind::Edit: {
        QLineEdit *edit = MakeEdit(parent, name.c_str(), GeometryOf(control), Look::FontFor(control.Font),
                                   hooks.FieldFull, hooks.OutOfMemory);
        if (!control.Caption.empty())
            ShowFromStart(edit, CaptionOf(control));
        return edit;
    }
    case TControlKind::CheckBox: {
        auto *box = Place(new QCheckBox(CaptionOf(control), parent), name.c_str(), GeometryOf(control));
        box->setChecked(control.Ticked);
        return box;
    }
    case TControlKind::Button: {
        QPushButton *button = MakeButton(parent, name.c_str(), control);
        if (control.Command != TCommand::None)
            hooks.ConnectClick(button, control);
        return button;
    }
    case TControlKind::OpenDialog: return nullptr;
    }
    throw std::logic_error("unknown kind of control: " + name);
}

// The focus order, the arrow keys' panels, the letters of the captions and
// the first focus of a built window.
void SetUpKeyboard(QWidget *window, std::span<const TControl> controls)
{
    const std::string windowName = window->objectName().toStdString();
    QList<QWidget *> order;
    for (const TControl *control : FocusOrder(controls, windowName))
        order.append(ControlNamed<QWidget>(window, control->Name));
    SetTabOrder(order);
    std::vector<QWidget *> widgets;
    for (const TControl &control : controls)
        widgets.push_back(TakesFocus(control.Kind) ? ControlNamed<QWidget>(window, control.Name) : nullptr);
    new TPanelArrows(window, controls, widgets);
    new TKeyClicks(window, controls, widgets);
    if (!order.isEmpty())
        order.first()->setFocus();
}

} // namespace

QLineEdit *MakeEdit(QWidget *parent, const char *name, QRect geometry, const QFont &font,
                    std::function<void()> refused, std::function<void()> outOfMemory)
{
    auto *edit = Place(new QLineEdit(parent), name, geometry);
    edit->setFont(font);
    // Qt cuts whatever comes in to this length before it lays anything out,
    // so even a paste of megabytes costs little; one character past the limit
    // lets the program show its longest row, and KeepToOneLine see that a
    // person's paste went past the limit, and refuse it whole.
    edit->setMaxLength(FieldLimit + 1);
    KeepToOneLine(edit, std::move(refused)); // no line break or NUL ever reaches a row
    GuardPastes(edit, std::move(outOfMemory));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Look::ColourOf(TColourRole::Silver));
    edit->setPalette(palette);
    return edit;
}

void SetUpWindow(QWidget *window, const TWindow &table)
{
    window->setObjectName(QLatin1String(std::string(table.Name).c_str()));
    window->setWindowTitle(FromWindows1252(TextOf(table)));
    // Without an icon of its own the dialog would wear the program's.
    if (table.Border == TBorder::Dialog)
        window->setWindowIcon(Look::NoIcon());
    window->setFont(Look::FontFor(table.Font));
    Look::PaintBackground(window, Look::ColourOf(table.Colour));
    const QSize client(table.ClientWidth, table.ClientHeight);
    if (table.Border == TBorder::Dialog) {
        window->setFixedSize(client);
    } else {
        // No drag-resizing; the minimum keeps the maximize button, and the
        // window puts back any other size.
        window->setMinimumSize(client);
        window->resize(client);
    }
    if (table.Placement == TPlacement::Fixed)
        window->move(table.Left, table.Top);
}

void BuildControls(QWidget *window, std::span<const TControl> controls, const TControlHooks &hooks)
{
    const std::string windowName = window->objectName().toStdString();
    std::map<std::string_view, QWidget *> built{{windowName, window}};
    for (const TControl &control : controls) {
        const auto parent = built.find(control.Parent);
        if (parent == built.end())
            throw std::logic_error("control before its parent: " + std::string(control.Name));
        if (QWidget *widget = MakeControl(parent->second, control, hooks))
            built[control.Name] = widget;
    }
    SetUpKeyboard(window, controls);
}

QObject *ControlNamed(const QWidget *window, std::string_view name)
{
    const QString wanted = QLatin1String(std::string(name).c_str());
    for (QObject *object : window->findChildren<QObject *>(wanted)) {
        const auto *widget = qobject_cast<const QWidget *>(object);
        if (widget == nullptr ? object->parent() == window : widget->window() == window)
            return object;
    }
    throw std::logic_error("no control named " + std::string(name));
}

void ShowFromStart(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

void ShowToEnd(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(static_cast<int>(text.size())); // the field scrolls to keep the cursor in view
}
