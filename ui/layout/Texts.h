#pragma once

#include "editing/CoreTexts.h"

#include <string>

class TFileError;

// Every text the program shows a person, but for those its window tables
// hold with each control (captions, spoken names): each typed once, in
// Texts.cpp, in Windows-1252. The core names its own by TCoreText and the
// system calls of its failures by TSystemCall; the windows name theirs by
// TWindowText. A text that takes an argument (a path, a count) has it
// filled in here.
enum class TWindowText {
    FieldFull,    // the error box when an edit would take a field past FieldLimit
    OutOfMemory,  // the error box when memory ran out
    Unexpected,   // the error box of any other failure
    Ok,           // the buttons of the boxes
    Cancel,       //
    Yes,          // the buttons of the question before creating a file (Qt)
    No,           //
    CreatePrompt, // Path: that question, before the file dialog takes a name that does not exist
    BadFileName,  // the file dialog's warning on a name no file can have (Win32)
    OpenFile,     // the buttons of the page's file prompt
    NewFile,      //
    PageClosed,   // what the page shows once the program has ended
    PageFailed,   // the browser console's line when the page's program failed unexpectedly
    LoadFailed,   // what the page shows when its program could not start...
    LoadAdvice,   // ... and what to do then (the build writes both into the page's document)
    // The error log's line of a failed system call (ErrorLogLine.h)...
    LogOnPath,      // between the call and its path
    LogNoErrno,     // after its detail, when the system gave no error number
    QtFrenchAbsent, // Path: the log's line when Qt's French translation is not in that folder
    // ... and the type names of the file dialog's entries that Qt's French lacks (Qt).
    FolderType,
    DriveType,
    ShortcutType,
    UnknownType,
};

// The words of `message`, its argument filled in.
std::string WordsOf(const TCoreMessage &message);
// The text of a file error's code (output/FileError.h).
TCoreMessage MessageOfCode(int code);
// The error box's words for `error`, without their full stop: its code's
// text, then what it left in the file.
std::string WordsOf(const TFileError &error);
// The words of `text`; `path` fills CreatePrompt's and QtFrenchAbsent's.
std::string WordsOf(TWindowText text, const std::string &path = {});
// The name of the system call `call`.
std::string WordsOf(TSystemCall call);
