#pragma once

#include "output/MainWindowView.h"

#include <optional>
#include <string>
#include <string_view>

class TFileError;

// What the window's behaviour (MainWindowBehaviour.h) needs of a front-end:
// the controls of one window reached by the names their table gives, its
// boxes, its file dialog, its pointer and its closing. Each front-end
// implements it once over its own widgets; everything a window does is
// written once above it. Texts are Windows-1252, as in the tables.

// Which part of a text wider than its field stays in view.
enum class TShownPart : unsigned char {
    Start, // the beginning, as after typing Home
    End,   // the end, as after typing End
};

// An error as the error box shows it, and what the front-end may keep beside it.
struct TErrorReport {
    std::string BoxText;              // the box's whole text, full stop included
    const TFileError *File = nullptr; // the file error it comes from; nullptr for another error
    std::string Detail;               // the library's own words of an unexpected error, for a log; may be empty
};

class TControlAccess {
public:
    virtual ~TControlAccess() = default;

    // A field's text.
    virtual std::string Text(std::string_view control) const = 0;
    // Replaces a field's text, with `shown` in view when it is wider than the field.
    virtual void SetText(std::string_view control, const std::string &text, TShownPart shown) = 0;
    virtual bool Ticked(std::string_view control) const = 0;
    // The status field has just been given a text: has screen readers speak
    // it once, where they do not hear a field's change of value by themselves
    // (Qt's window, the page); under Windows they do, and this does nothing.
    virtual void AnnounceStatus() = 0;

    // The three boxes: the OK/Annuler question, true only for OK; the error
    // box, captioned with ApplicationTitle; the About box, shown in front.
    virtual bool AskOkCancel(const std::string &caption, const std::string &text) = 0;
    virtual void ShowError(const TErrorReport &error) = 0;
    virtual void ShowAboutBox() = 0;
    // The system's open-file dialog titled `title`, offering the name
    // `offered` (as a chosen file; an empty path offers none), so that Enter
    // takes it; nullopt when cancelled.
    virtual std::optional<TChosenFile> RunFileDialog(const std::string &title, const TChosenFile &offered) = 0;
    // The busy pointer while true.
    virtual void ShowBusyPointer(bool busy) = 0;
    // Closes the window, as a command's last step.
    virtual void CloseWindow() = 0;
};

// The application's title: the caption of its error boxes, its name to the system.
inline constexpr std::string_view ApplicationTitle = "Strumo";
