#pragma once

#include "editing/LineEditorView.h"

#include <optional>
#include <string>

class TFileError;

// What the file dialog answers when the user picks a file.
struct TChosenFile {
    std::string Path;     // the file-system path, in the system's own encoding
    std::string PathText; // the same path as Windows-1252 text, for console
};

// The whole of the main window as the core sees it: the fields and options of
// the line editor, plus the dialogs and the closing that the file commands need.
class TMainWindowView : public TLineEditorView {
public:
    // Modal; nullopt when the user cancels.
    virtual std::optional<TChosenFile> RunOpenDialog() = 0;
    // Modal OK/Annuler box; true only for OK.
    virtual bool AskOkCancel(TCoreText caption, TCoreText text) = 0;
    virtual void CloseMainWindow() = 0;
    // Shows a file error as the event loop would, for a command that goes on
    // after it: the error box, and its line for whoever helps.
    virtual void ShowFileError(const TFileError &error) = 0;
    // Tells the person, in a box, something a command did to the file
    // unasked, and goes on. Its words are a sentence with its full stop.
    virtual void ShowNotice(const TCoreMessage &notice) = 0;
    // True while a call on the output file runs, which a failing medium can
    // hold for long; false once it has returned or failed.
    virtual void ShowBusy(bool busy) { static_cast<void>(busy); }
};
