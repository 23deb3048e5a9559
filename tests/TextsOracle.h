#pragma once

// Every text the program shows a person, typed once here in UTF-8 from the
// program's own words, accents and missing accents alike, as
// tests/layout/WindowTablesTest.cpp types the windows' geometry. One test
// (tests/layout/TextsTest.cpp) holds the program's table of texts against
// it; every other test reads its texts from here and types none.

#include <cstdint>
#include <string>
#include <string_view>

namespace TextsOracle {

// The status field, console.
inline constexpr std::string_view NewLine = "Nouvelle ligne!";
inline constexpr std::string_view NoFile = "attention, pas de fichier !";
inline constexpr std::string_view WritingToFile = "Ecriture dans le fichier";
inline constexpr std::string_view WritingWithNoFile = "Erreur: pas de fichier!";
inline constexpr std::string_view WritingDone = "Ecriture terminee";
inline constexpr std::string_view Opened = " ouvert"; // after the path of the file opened

// The question before the file is closed.
inline constexpr std::string_view ConfirmCaption = "Confirmation";
inline constexpr std::string_view ConfirmClose = "Confirmer la fermeture du fichier ?";

// The error box's texts of the window's own.
inline constexpr std::string_view FieldFull = "Texte refusé : un champ prend au plus 32\u00A0767 caractères.";
inline constexpr std::string_view OutOfMemory = "Mémoire insuffisante.";
inline constexpr std::string_view Unexpected = "Erreur inattendue.";

// The boxes' buttons.
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Cancel = "Annuler";
inline constexpr std::string_view Yes = "&Oui";
inline constexpr std::string_view No = "&Non";

// The file dialog's warning on a name no file can have (Win32).
inline constexpr std::string_view BadFileName = "Nom de fichier incorrect.";

// The page's file prompt, its closing, and its console line on a fault.
inline constexpr std::string_view OpenFile = "Ouvrir un fichier...";
inline constexpr std::string_view NewFile = "Nouveau fichier...";
inline constexpr std::string_view PageClosed = "Strumo est fermé : vous pouvez fermer cet onglet.";
inline constexpr std::string_view PageFailed = "Strumo: erreur inattendue";

// The box after an opening cut an unfinished block of `bytes` bytes off the file's end.
inline std::string TornBlockCut(std::int64_t bytes)
{
    return "Le fichier se terminait par un bloc inachevé, laissé par une écriture interrompue (un arrêt brutal de "
           "Strumo ou de l'ordinateur) : ce morceau (" +
           std::to_string(bytes) + " octets) a été retiré, et tous les blocs du fichier sont entiers.";
}

// The question before the file dialog takes a name that does not exist (Qt).
inline std::string CreatePrompt(std::string_view path)
{
    return std::string(path) + "\nCe fichier n'existe pas.\nVoulez-vous le créer ?";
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
