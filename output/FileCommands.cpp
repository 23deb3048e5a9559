#include "output/FileCommands.h"

#include "output/FileError.h"
#include "output/TablatureFormat.h"

#include <memory>

namespace {

// The window shows it is busy for as long as a call on the file runs: on a
// medium that stopped answering, that can be long.
class TBusyWhile {
public:
    explicit TBusyWhile(TMainWindowView &view) : View(view) { View.ShowBusy(true); }
    ~TBusyWhile() { View.ShowBusy(false); }
    TBusyWhile(const TBusyWhile &) = delete;
    TBusyWhile &operator=(const TBusyWhile &) = delete;

private:
    TMainWindowView &View;
};

} // namespace

TFileCommands::TFileCommands(TMainWindowView &view, TLineEditor &editing, TFileSystem &system)
    : View(view), Editing(editing), OutputFile(system)
{
}

bool TFileCommands::ConfirmClose()
{
    return View.AskOkCancel(TCoreText::ConfirmCaption, TCoreText::ConfirmClose);
}

void TFileCommands::FlushLine()
{
    const bool writing = FileOpen();
    if (writing) {
        View.SetConsoleText({TCoreText::WritingToFile});
        const TBusyWhile busy(View);
        OutputFile.Append(LineBlock(Editing.Line().Rows)); // throws before the line is touched
    } else {
        View.SetConsoleText({TCoreText::WritingWithNoFile});
    }

    Editing.EmptyLine();
    if (writing)
        View.SetConsoleText({TCoreText::WritingDone});
}

bool TFileCommands::CloseFileIfConfirmed()
{
    if (!ConfirmClose())
        return false;
    FlushLine(); // the pending line goes into the file that is still open
    try {
        const TBusyWhile busy(View);
        OutputFile.Close();
    } catch (const TFileError &) {
        // A failed sync keeps the file open for another try; a failed close()
        // has lost the descriptor, and the status line must not claim otherwise.
        if (!FileOpen())
            View.SetConsoleText({TCoreText::NoFile});
        throw;
    }
    return true;
}

void TFileCommands::CloseOrGiveUpFile()
{
    try {
        FlushLine(); // the pending line goes into the file that is still open
        const TBusyWhile busy(View);
        OutputFile.Close();
    } catch (const TFileError &error) {
        // A medium that is gone fails every flush and every closing: keeping
        // the file would keep the line from any other file. The line stays
        // pending, and the dialog that follows lets it go elsewhere.
        GiveUpFile();
        View.SetConsoleText({TCoreText::NoFile});
        View.ShowFileError(error);
    }
}

void TFileCommands::GiveUpFile()
{
    // Closes whatever close() says and removes nothing: the banner is in the
    // file, so Abandon no longer counts it as one this run may take back.
    OutputFile.Abandon();
}

void TFileCommands::ChooseOutputFile()
{
    if (FileOpen()) {
        if (!ConfirmClose())
            return;
        CloseOrGiveUpFile();
    }

    const std::optional<TChosenFile> chosen = View.RunOpenDialog();
    if (!chosen) {
        View.SetConsoleText({TCoreText::NoFile});
        return;
    }

    View.SetConsoleText({TCoreText::FileOpened, chosen->PathText});
    try {
        const TBusyWhile busy(View);
        OutputFile.Open(chosen->Path);
        OutputFile.Append(BannerLine());
    } catch (const TFileError &) {
        // No half-opened state: either the file is open with its banner, or
        // there is no file at all.
        OutputFile.Abandon();
        View.SetConsoleText({TCoreText::NoFile});
        TellOfTornBlock(); // cut all the same
        throw;
    }
    TellOfTornBlock();
}

void TFileCommands::TellOfTornBlock()
{
    if (const std::int64_t cut = OutputFile.TornBlockRemoved(); cut > 0)
        View.ShowNotice({TCoreText::TornBlockCut, {}, cut});
}

void TFileCommands::NewLine()
{
    if (FileOpen())
        FlushLine();
    else
        ChooseOutputFile(); // the pending line waits for the next NewLine
}

void TFileCommands::CloseOutputFile()
{
    if (!FileOpen() || !CloseFileIfConfirmed())
        return;
    View.SetConsoleText({TCoreText::NoFile});
}

void TFileCommands::QuitProgram()
{
    if (FileOpen() && !CloseFileIfConfirmed())
        return;
    View.CloseMainWindow();
}
