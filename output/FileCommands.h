#pragma once

#include "editing/LineEditor.h"
#include "output/MainWindowView.h"
#include "output/OutputFile.h"

// The output file and the commands around it: choosing, flushing the pending
// line into it, closing, quitting. Every failure throws TFileError after
// setting console; what each failure keeps is said at each command.
class TFileCommands : public TLineFlusher {
public:
    TFileCommands(TMainWindowView &view, TLineEditor &editing, TFileSystem &system);

    // Closes the open file (asking first), then opens the one the user picks
    // and writes its banner; a box says so when the opening cut a torn block
    // off the file's end. When the old file fails its last block or its
    // closing, it is given up, the error is shown and the dialog still opens,
    // with the line pending; a failure after the dialog leaves no file open.
    void ChooseOutputFile();
    // Writes the pending line as a block (with a file open) and empties it. A
    // failed write keeps the line and its width; TOutputFile says what the
    // file keeps.
    void FlushLine() override;
    void NewLine();
    // A failure keeps the file open when the block or the sync failed; after a
    // failed close() the file is gone, though its last block was written.
    void CloseOutputFile();
    void QuitProgram();
    bool ConfirmClose();

    bool FileOpen() const { return OutputFile.IsOpen(); }

private:
    // Asks, writes the pending line and closes the file; false on "Annuler".
    bool CloseFileIfConfirmed();
    // Writes the pending line and closes the file, or gives the file up when
    // either fails, keeping the line and showing the error.
    void CloseOrGiveUpFile();
    // Forgets a file that can take nothing more, without a sync, keeping
    // every byte it holds.
    void GiveUpFile();
    // The box after an opening that cut a torn block.
    void TellOfTornBlock();

    TMainWindowView &View;
    TLineEditor &Editing;
    TOutputFile OutputFile;
};
