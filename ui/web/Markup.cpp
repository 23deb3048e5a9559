/*
 * Builds trees of elements and texts and lists of style rules in memory, then turns them into
 * strings. Element, Set and Append fill a tree, which Html walks depth first, each call adding to
 * one output string; Css does the same for rules in a flat loop. Texts and attribute values keep
 * their Windows-1252 bytes until they are written, when they become UTF-8 and are then escaped.
 */
#include "ui/web/Markup.h"

#include "ui/layout/CodePage.h"

namespace {

// HTML's five characters that could end a text or an attribute's value.
std::string Escaped(std::string_view text)
{
    // One pass over the input, so the '&' of an entity just written is not escaped again; UTF-8's
    // multi-byte sequences hold no byte below 0x80 and pass unchanged.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Elements that have no end tag.
bool IsVoid(std::string_view tag)
{
    return tag == "input" || tag == "img" || tag == "br";
}

void Write(const TMarkup &markup, std::string &out)
{
    if (markup.Tag.empty()) {
        out += Escaped(Utf8(markup.Text));
        return;
    }
    out += "<" + markup.Tag;
    // An empty value leaves the bare name, which HTML reads as the empty string: Set("alt", "")
    // gives " alt", Set("inert") gives " inert".
    for (const auto &[name, value] : markup.Attributes)
        out += value.empty() ? " " + name : " " + name + "=\"" + Escaped(Utf8(value)) + "\"";
    out += ">";
    if (IsVoid(markup.Tag))
        return;
    // A container of controls has its children on lines of their own;
    // anywhere else a line break would be laid out as a space.
    const bool lines = markup.Tag == "main" || markup.Tag == "dialog" || markup.Tag == "div";
    for (const TMarkup &child : markup.Children) {
        if (lines)
            out += "\n";
        Write(child, out);
    }
    if (lines && !markup.Children.empty())
        out += "\n";
    out += "</" + markup.Tag + ">";
}

} // namespace

TMarkup TMarkup::Element(std::string tag, std::string id)
{
    TMarkup element;
    element.Tag = std::move(tag);
    if (!id.empty())
        element.Set("id", std::move(id));
    return element;
}

TMarkup TMarkup::TextOf(std::string bytes)
{
    TMarkup text;
    text.Text = std::move(bytes);
    return text;
}

TMarkup &TMarkup::Set(std::string name, std::string value)
{
    // A repeated name replaces the value in place, since an HTML parser keeps just the first of
    // two equal attributes.
    for (auto &[had, was] : Attributes)
        if (had == name) {
            was = std::move(value);
            return *this;
        }
    Attributes.emplace_back(std::move(name), std::move(value));
    return *this;
}

TMarkup &TMarkup::Append(TMarkup child)
{
    Children.push_back(std::move(child));
    return *this;
}

std::string Html(const TMarkup &markup)
{
    std::string out;
    Write(markup, out);
    return out;
}

TStyleRule &TStyleRule::Declare(std::string property, std::string value)
{
    Declarations.emplace_back(std::move(property), std::move(value));
    return *this;
}

std::string Css(const std::vector<TStyleRule> &rules)
{
    std::string out;
    for (const TStyleRule &rule : rules) {
        out += rule.Selector + " {";
        for (const auto &[property, value] : rule.Declarations)
            out += " " + property + ": " + value + ";";
        out += " }\n";
    }
    return out;
}

std::string Utf8(std::string_view bytes)
{
    std::string out;
    for (const char16_t c : CodePageText(bytes)) {
        // Windows-1252's characters all lie in the Basic Multilingual Plane.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // The euro sign, U+20AC, becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
