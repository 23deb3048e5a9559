#pragma once

// Every text the program shows a person, typed once here in UTF-8 from the
// program's own words, accents and missing accents alike, as
// tests/layout/WindowTablesTest.cpp types the windows' geometry. One test
// (tests/layout/TextsTest.cpp) holds the program's table of texts against
// it; every other test reads its texts from here and types none. Each is a
// std::string, so that it joins a path or fills a table's row as it is.

#include <cstdint>
#include <string>
#include <string_view>

namespace TextsOracle {

// The status field, console.
inline const std::string NewLine = "Nouvelle ligne!";
inline const std::string NoFile = "attention, pas de fichier !";
inline const std::string WritingToFile = "Ecriture dans le fichier";
inline const std::string WritingWithNoFile = "Erreur: pas de fichier!";
inline const std::string WritingDone = "Ecriture terminee";
inline const std::string Opened = " ouvert"; // after the path of the file opened

// The question before the file is closed.
inline const std::string ConfirmCaption = "Confirmation";
inline const std::string ConfirmClose = "Confirmer la fermeture du fichier ?";

// The error box's texts of the window's own.
inline const std::string FieldFull = "Texte refusé : un champ prend au plus 32\u00A0767 caractères.";
inline const std::string OutOfMemory = "Mémoire insuffisante.";
inline const std::string Unexpected = "Erreur inattendue.";

// The boxes' buttons.
inline const std::string Ok = "OK";
inline const std::string Cancel = "Annuler";
inline const std::string Yes = "&Oui";
inline const std::string No = "&Non";

// The error box of a file error, by its code, without its full stop; the
// file dialog's warning on a name no file can have (Win32) is BadFileName's.
inline const std::string FileNotFound = "Fichier introuvable";
inline const std::string BadFileName = "Nom de fichier incorrect";
inline const std::string TooManyOpenFiles = "Trop de fichiers ouverts";
inline const std::string AccessDenied = "Accès au fichier refusé";
inline const std::string DiskFull = "Disque plein";
// What a failed write left in the file, after the error's text and " ; ".
inline const std::string PartLeftInFile = "un morceau du bloc est resté dans le fichier";
inline const std::string BlockLeftInFile = "le bloc est resté dans le fichier";
inline const std::string MaybeLeftInFile = "une partie du bloc est peut-être restée dans le fichier";

// The page's file prompt, its closing, and its console line on a fault.
inline const std::string OpenFile = "Ouvrir un fichier...";
inline const std::string NewFile = "Nouveau fichier...";
inline const std::string PageClosed = "Strumo est fermé : vous pouvez fermer cet onglet.";
inline const std::string PageFailed = "Strumo: erreur inattendue";

// What the page shows when its program could not start, and what to do.
inline const std::string LoadFailed = "Strumo n'a pas pu se charger.";
inline const std::string LoadAdvice = "Vérifiez la connexion au réseau, puis rechargez la page. Si la page vient de "
                                      "votre propre serveur, vérifiez que son dossier est complet : tous ses fichiers "
                                      "doivent y être, entiers, tels que la construction les a faits.";

// The error log's line for a failed system call: the call's name, " de "
// and its path if it has one, ": ", then why, in the system's words or, when
// the system gave no error number, the program's, marked as such.
inline const std::string LogPrefix = "strumo: ";
inline const std::string Opening = "ouverture";
inline const std::string Creating = "création";
inline const std::string Locking = "verrouillage";
inline const std::string SyncingFolder = "synchronisation du dossier";
inline const std::string Syncing = "synchronisation";
inline const std::string Writing = "écriture";
inline const std::string Closing = "fermeture";
inline const std::string LogOnPath = " de ";
inline const std::string LogNoErrno = " (sans errno)";
inline const std::string NameWindowsRefuses = "nom que Windows refuse";
inline const std::string NameOutsideUnicode = "nom hors Unicode";

// The log's words of a write that took `written` bytes of `size` and gave no reason.
inline std::string ShortWrite(std::int64_t written, std::int64_t size)
{
    return std::to_string(written) + " octets écrits sur " + std::to_string(size);
}

// The log's line of `operation` on `path` (none when empty) failing for `why`.
inline std::string CallLine(std::string_view operation, std::string_view path, std::string_view why)
{
    std::string line = LogPrefix + std::string(operation);
    if (!path.empty())
        line += LogOnPath + std::string(path);
    return line + ": " + std::string(why);
}

// Qt's French translation missing from `folder`, as the log says it.
inline std::string QtFrenchAbsent(std::string_view folder)
{
    return "traduction française de Qt (qtbase_fr.qm) absente de " + std::string(folder) +
           " ; elle est fournie par le paquet Debian qt6-translations-l10n";
}

// The file dialog's type names of a folder, a drive, a link and any other
// entry, where Qt's French translation has none (Qt).
inline const std::string FolderType = "Dossier";
inline const std::string DriveType = "Lecteur";
inline const std::string ShortcutType = "Raccourci";
inline const std::string UnknownType = "Inconnu";

// The box after an opening cut an unfinished block of `bytes` bytes off the file's end.
inline std::string TornBlockCut(std::int64_t bytes)
{
    return "Le fichier se terminait par un bloc inachevé, laissé par une écriture interrompue (un arrêt brutal de "
           "Strumo ou de l'ordinateur) : ce morceau (" +
           std::to_string(bytes) + " octets) a été retiré, et tous les blocs du fichier sont entiers.";
}

// The error box of any other code.
inline std::string OtherFileError(int code)
{
    return "Erreur E/S " + std::to_string(code);
}

// A file error's text, then what the failed write left in the file.
inline std::string WithLeft(std::string_view error, std::string_view left)
{
    return std::string(error) + " ; " + std::string(left);
}

// The question before the file dialog takes a name that does not exist (Qt).
inline std::string CreatePrompt(std::string_view path)
{
    return std::string(path) + "\nCe fichier n'existe pas.\nVoulez-vous le créer ?";
}

// An error box's text as the log line writes it, its full stop dropped.
inline std::string Unstopped(std::string text)
{
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// `utf8` (ASCII and the Latin-1 letters, all the texts above use) as the
// program holds it, in Windows-1252.
inline std::string Bytes(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xC2 && lead <= 0xC3 && i + 1 < utf8.size())
            bytes += static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        else
            bytes += utf8[i];
    }
    return bytes;
}

// The same, as the Win32 calls take it.
inline std::wstring Wide(std::string_view utf8)
{
    std::wstring wide;
    for (const char byte : Bytes(utf8))
        wide += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    return wide;
}

} // namespace TextsOracle
