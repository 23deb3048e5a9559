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

QRect GeometryOf(const TControl &row)
{
    return {row.Rect.Left, row.Rect.Top, row.Rect.Width, row.Rect.Height};
}

QString CaptionOf(const TControl &row)
{
    return FromWindows1252(TextOf(row));
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *label = Place(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const TControl &row)
{
    QLabel *label = MakeLabel(parent, name, CaptionOf(row), GeometryOf(row));
    if (HasRgb(row.Colour)) // a panel title on silver whatever its panel's colour
        Look::PaintBackground(label, Look::ColourOf(row.Colour));
    label->setWordWrap(row.Extra == TExtra::WordWrap);
    return label;
}

QLabel *MakeImage(QWidget *parent, const char *name, const TControl &row)
{
    QLabel *image = MakeLabel(parent, name, QString(), GeometryOf(row));
    image->setPixmap(Look::Emblem());
    return image;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const TControl &row)
{
    auto *button = Place(new QPushButton(CaptionOf(row), parent), name, GeometryOf(row));
    // What Enter clicks is TKeyClicks's, from the rules; these give the
    // buttons the toolkit's look of a default and a focused button.
    button->setAutoDefault(true);
    if (row.Extra == TExtra::DefaultButton)
        button->setDefault(true);
    if (row.Extra == TExtra::HelpPointer)
        button->setCursor(Qt::WhatsThisCursor);
    return button;
}

// The widget of one row; nullptr for the open dialog, which is no widget.
QWidget *MakeControl(QWidget *parent, const TControl &row, const TControlHooks &hooks)
{
    const std::string name(row.Name);
    switch (row.Kind) {
    case TControlKind::Panel: return Place(new TPanel(parent, row.Colour), name.c_str(), GeometryOf(row));
    case TControlKind::Label: return MakeLabel(parent, name.c_str(), row);
    case TControlKind::Image: return MakeImage(parent, name.c_str(), row);
    case TControlKind::Edit: {
        QLineEdit *edit = MakeEdit(parent, name.c_str(), GeometryOf(row), Look::FontFor(row.Font), hooks.FieldFull,
                                   hooks.OutOfMemory);
        if (!row.Caption.empty())
            ShowFromStart(edit, CaptionOf(row));
        return edit;
    }
    case TControlKind::CheckBox: {
        auto *box = Place(new QCheckBox(CaptionOf(row), parent), name.c_str(), GeometryOf(row));
        box->setChecked(row.Ticked);
        return box;
    }
    case TControlKind::Button: {
        QPushButton *button = MakeButton(parent, name.c_str(), row);
        if (row.Command != TCommand::None)
            hooks.ConnectClick(button, row);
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
    for (const TControl *row : FocusOrder(controls, windowName))
        order.append(ControlNamed<QWidget>(window, row->Name));
    SetTabOrder(order);
    std::vector<QWidget *> widgets;
    for (const TControl &row : controls)
        widgets.push_back(TakesFocus(row.Kind) ? ControlNamed<QWidget>(window, row.Name) : nullptr);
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
    for (const TControl &row : controls) {
        const auto parent = built.find(row.Parent);
        if (parent == built.end())
            throw std::logic_error("control before its parent: " + std::string(row.Name));
        if (QWidget *widget = MakeControl(parent->second, row, hooks))
            built[row.Name] = widget;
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
