#pragma once

#include <cstdint>
#include <string>

// The texts the core shows a person, named by id: the window's layer holds
// their French words, once (ui/layout/Texts.cpp), and the core, which cannot
// see it, hands the id and the argument a text needs to its view.
enum class TCoreText {
    NewLine,           // the pending line went to the file at the width limit
    NoFile,            // no output file is open
    WritingToFile,     // a block is on its way to the file
    WritingWithNoFile, // the line went nowhere: no file was open
    WritingDone,       // the block is in the file
    FileOpened,        // Path: the file chosen
    ConfirmCaption,    // the caption of the question before closing the file
    ConfirmClose,      // the question itself
    TornBlockCut,      // Count: the bytes of an unfinished block cut off the file's end
    // The error box of a file error, by its code (output/FileError.h)...
    FileNotFound,
    BadFileName,
    TooManyOpenFiles,
    AccessDenied,
    DiskFull,
    OtherFileError, // Count: the code
    // ... and what a failed write left in the file, after it.
    PartLeftInFile,
    BlockLeftInFile,
    MaybeLeftInFile,
    // Why a system call failed, in the error log's line, when the system
    // gave no error number (output/FileError.h's TFailedCall::Detail).
    NameWindowsRefuses, // a name Windows would refuse, or turn into another file or a device
    NameOutsideUnicode, // a name the file dialog gave with no UTF-8 (a lone surrogate)
    ShortWrite,         // Count bytes written of Total, and no reason given
};

// The system calls the error log's line names (TFailedCall::Operation).
enum class TSystemCall {
    Opening,
    Creating,
    Locking,
    SyncingFolder, // the folder that holds a file just created
    Syncing,
    Writing,
    Closing,
};

// One text with its argument, if it takes one.
struct TCoreMessage {
    TCoreText Text;
    std::string Path = {};  // Windows-1252, for FileOpened
    std::int64_t Count = 0; // for TornBlockCut, OtherFileError and ShortWrite
    std::int64_t Total = 0; // for ShortWrite
};
