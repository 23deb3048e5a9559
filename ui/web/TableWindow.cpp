/*
 * Maps control names to page elements and element ids back to table rows.
 */
#include "ui/web/TableWindow.h"

TTableWindow::TTableWindow(const TPageWindow &window) : Table(window), Window(Dom::Element(window.Window.Name))
{
}

Dom::val TTableWindow::ControlNamed(std::string_view name) const
{
    return Dom::Element(std::string(Table.IdPrefix) + std::string(name));
}

const TControl *TTableWindow::ControlOf(std::string_view id) const
{
    // An empty prefix matches every id, leaving the lookup to decide.
    if (!id.starts_with(Table.IdPrefix))
        return nullptr;
    return FindControl(Table.Controls, id.substr(Table.IdPrefix.size()));
}
