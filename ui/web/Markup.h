#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A part of the page's document as the build writes it: elements with their
// attributes and texts, and the style sheet's rules, serialised as HTML and
// CSS. Texts are Windows-1252 bytes, as the tables hold them, written out as
// UTF-8.
struct TMarkup {
    std::string Tag;  // empty for a text
    std::string Text; // a text's Windows-1252 bytes
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<TMarkup> Children;

    static TMarkup Element(std::string tag, std::string id = {});
    static TMarkup TextOf(std::string bytes);

    // Sets the attribute `name`; a value of Windows-1252 bytes.
    TMarkup &Set(std::string name, std::string value = {});
    TMarkup &Append(TMarkup child);
    TMarkup &AppendText(std::string bytes) { return Append(TextOf(std::move(bytes))); }
};

// `markup` as HTML, UTF-8, each element on its own line.
std::string Html(const TMarkup &markup);

// A rule of the style sheet: its selector and its declarations, in order.
struct TStyleRule {
    std::string Selector;
    std::vector<std::pair<std::string, std::string>> Declarations;

    TStyleRule &Declare(std::string property, std::string value);
};

std::string Css(const std::vector<TStyleRule> &rules);

// Windows-1252 bytes as UTF-8.
std::string Utf8(std::string_view bytes);
