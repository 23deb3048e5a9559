#include "FileError.h"
#include "TablatureFormat.h"
#include "editing/Editor.h"

namespace {

constexpr const char *NoFileMessage = "attention, pas de fichier !";

} // namespace

bool TEditor::ConfirmClose()
{
    return View.AskOkCancel("Confirmation", "Confirmer la fermeture du fichier ?");
}

void TEditor::FlushLine()
{
    const bool writing = FileOpen();
    if (writing) {
        View.SetConsoleText("Ecriture dans le fichier");
        OutputFile.Append(LineBlock(StaffLine.Rows)); // throws before the line is touched
    } else {
        View.SetConsoleText("Erreur: pas de fichier!");
    }

    ClearLine();
    ShowLine();
    StaffLine.LineWidth = 0;
    if (writing)
        View.SetConsoleText("Ecriture terminee");
}

bool TEditor::CloseFileIfConfirmed()
{
    if (!ConfirmClose())
        return false;
    FlushLine(); // the pending line goes into the file that is still open
    try {
        OutputFile.Close();
    } catch (const TFileError &) {
        // A failed sync keeps the file open for another try; a failed close()
        // has lost the descriptor, and the status line must not claim otherwise.
        if (!FileOpen())
            View.SetConsoleText(NoFileMessage);
        throw;
    }
    return true;
}

void TEditor::ChooseOutputFile()
{
    if (FileOpen() && !CloseFileIfConfirmed())
        return;

    const std::optional<TChosenFile> chosen = View.RunOpenDialog();
    if (!chosen) {
        View.SetConsoleText(NoFileMessage);
        return;
    }

    View.SetConsoleText(chosen->DisplayName + " ouvert");
    try {
        OutputFile.Open(chosen->Path);
        OutputFile.Append(BannerLine());
    } catch (const TFileError &) {
        // No half-opened state: either the file is open with its banner, or
        // there is no file at all.
        OutputFile.Abandon();
        View.SetConsoleText(NoFileMessage);
        throw;
    }
}

void TEditor::NewLine()
{
    if (FileOpen())
        FlushLine();
    else
        ChooseOutputFile(); // the pending line waits for the next NewLine
}

void TEditor::CloseOutputFile()
{
    if (!FileOpen() || !CloseFileIfConfirmed())
        return;
    View.SetConsoleText(NoFileMessage);
}

void TEditor::QuitProgram()
{
    if (FileOpen() && !CloseFileIfConfirmed())
        return;
    View.CloseMainWindow();
}
