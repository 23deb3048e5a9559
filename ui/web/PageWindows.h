#pragma once

#include "ui/layout/AboutBoxLayout.h"
#include "ui/layout/MainWindowLayout.h"
#include "ui/layout/PanelNames.h"
#include "ui/layout/SpokenNames.h"

#include <span>
#include <string>
#include <string_view>

// The page's two windows of the tables, as the build writes them into the
// page's document (PageMarkup.cpp) and as the program finds them there
// (TableWindow.h): each window's element has the window's name for its id,
// and each control's element the control's name after the window's prefix.
struct TPageWindow {
    const TWindow &Window;
    std::span<const TControl> Controls;
    std::span<const Layout::TSpokenName> Names;
    std::span<const Layout::TSpokenName> PanelNames;
    const char *Tag;           // the window's element
    std::string_view IdPrefix; // before each control's name
};

// The page's one window is its main part; the About box a dialog of its own.
inline const TPageWindow MainPageWindow{
    .Window = Layout::Form1Window,
    .Controls = Layout::Form1Controls,
    .Names = Layout::Form1SpokenNames,
    .PanelNames = Layout::Form1PanelNames,
    .Tag = "main",
    .IdPrefix = {},
};
inline const TPageWindow AboutPageWindow{
    .Window = Layout::AboutBoxWindow,
    .Controls = Layout::AboutBoxControls,
    .Names = Layout::AboutBoxSpokenNames,
    .PanelNames = {},
    .Tag = "dialog",
    .IdPrefix = "AboutBox-",
};

// The names the program and the page's script (Page.js) share, written for
// the script by the build (PageMarkup.cpp): the data-* attributes that say
// what a key clicks from a control, and the inputs the page hands over
// besides a click.
namespace PageNames {
// The button Enter clicks, by id.
inline constexpr std::string_view EnterAttribute = "data-enter";
// "A=<id> B=<id>": the buttons the letters click, alone and with Alt.
inline constexpr std::string_view LettersAttribute = "data-letters";
inline constexpr std::string_view AltLettersAttribute = "data-alt-letters";
// The controls the arrow keys move to, by id.
inline constexpr std::string_view NextAttribute = "data-next";
inline constexpr std::string_view PreviousAttribute = "data-previous";
// On a button that runs a command: its window's name.
inline constexpr std::string_view CommandAttribute = "data-command";
// A person's edit of a field, for the field rule.
inline constexpr std::string_view FieldEditInput = "!FieldEdit";
// Before the number of an input the page held while a command ran.
inline constexpr char HeldInput = '#';
// The message boxes the page makes (Page.js), by id: the question with OK and
// Annuler, the error box, and the prompt for the output file.
inline constexpr std::string_view ConfirmationBox = "Confirmation";
inline constexpr std::string_view ErrorBox = "ErrorBox";
inline constexpr std::string_view FilePromptBox = "FilePrompt";
} // namespace PageNames
