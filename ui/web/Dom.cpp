/*
 * Wraps embind calls for finding the page's objects and elements and for carrying texts across the
 * code page.
 */
#include "ui/web/Dom.h"

#include "ui/layout/CodePage.h"

#include <stdexcept>

namespace Dom {

val Page()
{
    return val::module_property("strumoPage");
}

val Document()
{
    return val::global("document");
}

val Element(std::string_view id)
{
    val element = Document().call<val>("getElementById", std::string(id));
    if (element.isNull())
        throw std::logic_error("no element " + std::string(id));
    return element;
}

val Text(std::string_view bytes)
{
    return val(CodePageText(bytes));
}

std::string Bytes(const val &text)
{
    // Uncomposed, an e and its combining acute would cross as two characters.
    return CodePageBytes(text.call<val>("normalize", std::string("NFC")).as<std::u16string>());
}

} // namespace Dom
