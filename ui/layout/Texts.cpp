/*
 * Turns the ids of messages, system calls and window texts into French words, as Windows-1252
 * bytes. Each kind of id has a constant table whose rows stand in the order of the ids, so a
 * lookup is an index by the id's value; compile-time checks keep that order. The WordsOf overloads
 * pick the row, choose its arguments by id and have Filled put them in place of each "{}". A file
 * error takes a longer path: its code becomes a core message, that message becomes words, and what
 * was left in the file is added.
 */
#include "ui/layout/Texts.h"

#include "output/FileError.h"
#include "ui/layout/MainWindowBehaviour.h" // FieldLimit

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace {

// One text: its id and its words; "{}" stands for its argument.
template <typename TId>
struct TTextRow {
    // Read only by InOrderOfIds at compile time; the lookups go by position and do not search for
    // it.
    TId Text;
    // Views a string literal, which lives as long as the program, so the row owns nothing.
    std::string_view Words;
};

// The words, in the order of their ids. A Windows-1252 letter is an escape:
// octal before more letters, which a hex escape would run on into.
// clang-format off
constexpr std::array CoreTexts{
    TTextRow<TCoreText>{TCoreText::NewLine,           "Nouvelle ligne!"},
    TTextRow<TCoreText>{TCoreText::NoFile,            "attention, pas de fichier !"},
    TTextRow<TCoreText>{TCoreText::WritingToFile,     "Ecriture dans le fichier"},
    TTextRow<TCoreText>{TCoreText::WritingWithNoFile, "Erreur: pas de fichier!"},
    TTextRow<TCoreText>{TCoreText::WritingDone,       "Ecriture terminee"},
    TTextRow<TCoreText>{TCoreText::FileOpened,        "{} ouvert"},
    TTextRow<TCoreText>{TCoreText::ConfirmCaption,    "Confirmation"},
    TTextRow<TCoreText>{TCoreText::ConfirmClose,      "Confirmer la fermeture du fichier ?"},
    TTextRow<TCoreText>{TCoreText::TornBlockCut,      "Le fichier se terminait par un bloc inachev\xE9, laiss\xE9 "
                                                      "par une \351criture interrompue (un arr\xEAt brutal de "
                                                      "Strumo ou de l'ordinateur) : ce morceau ({} octets) a "
                                                      "\xE9t\xE9 retir\xE9, et tous les blocs du fichier sont "
                                                      "entiers."},
    TTextRow<TCoreText>{TCoreText::FileNotFound,      "Fichier introuvable"},
    TTextRow<TCoreText>{TCoreText::BadFileName,       "Nom de fichier incorrect"},
    TTextRow<TCoreText>{TCoreText::TooManyOpenFiles,  "Trop de fichiers ouverts"},
    TTextRow<TCoreText>{TCoreText::AccessDenied,      "Acc\xE8s au fichier refus\xE9"},
    TTextRow<TCoreText>{TCoreText::DiskFull,          "Disque plein"},
    TTextRow<TCoreText>{TCoreText::OtherFileError,    "Erreur E/S {}"},
    TTextRow<TCoreText>{TCoreText::PartLeftInFile,    "un morceau du bloc est rest\xE9 dans le fichier"},
    TTextRow<TCoreText>{TCoreText::BlockLeftInFile,   "le bloc est rest\xE9 dans le fichier"},
    TTextRow<TCoreText>{TCoreText::MaybeLeftInFile,   "une partie du bloc est peut-\352tre rest\351e dans le fichier"},
    TTextRow<TCoreText>{TCoreText::NameWindowsRefuses, "nom que Windows refuse"},
    TTextRow<TCoreText>{TCoreText::NameOutsideUnicode, "nom hors Unicode"},
    TTextRow<TCoreText>{TCoreText::ShortWrite,        "{} octets \351crits sur {}"},
};

// No row here may hold "{}": WordsOf(TSystemCall) copies the words without filling them, and the
// braces would be shown.
constexpr std::array CallTexts{
    TTextRow<TSystemCall>{TSystemCall::Opening,       "ouverture"},
    TTextRow<TSystemCall>{TSystemCall::Creating,      "cr\351ation"},
    TTextRow<TSystemCall>{TSystemCall::Locking,       "verrouillage"},
    TTextRow<TSystemCall>{TSystemCall::SyncingFolder, "synchronisation du dossier"},
    TTextRow<TSystemCall>{TSystemCall::Syncing,       "synchronisation"},
    TTextRow<TSystemCall>{TSystemCall::Writing,       "\351criture"},
    TTextRow<TSystemCall>{TSystemCall::Closing,       "fermeture"},
};

// A row with "{}" also needs its own case in WordsOf(TWindowText), since the default there returns
// the words unfilled. CreatePrompt's literal is cut in two after \xE9 because the "e" that follows
// is itself a hex digit.
constexpr std::array WindowTexts{
    TTextRow<TWindowText>{TWindowText::FieldFull,    "Texte refus\xE9 : un champ prend au plus {} caract\xE8res."},
    TTextRow<TWindowText>{TWindowText::OutOfMemory,  "M\xE9moire insuffisante."},
    TTextRow<TWindowText>{TWindowText::Unexpected,   "Erreur inattendue."},
    TTextRow<TWindowText>{TWindowText::Ok,           "OK"},
    TTextRow<TWindowText>{TWindowText::Cancel,       "Annuler"},
    TTextRow<TWindowText>{TWindowText::Yes,          "&Oui"},
    TTextRow<TWindowText>{TWindowText::No,           "&Non"},
    TTextRow<TWindowText>{TWindowText::CreatePrompt, "{}\nCe fichier n'existe pas.\nVoulez-vous le cr\xE9" "er ?"},
    TTextRow<TWindowText>{TWindowText::BadFileName,  "{}."},
    TTextRow<TWindowText>{TWindowText::OpenFile,     "Ouvrir un fichier..."},
    TTextRow<TWindowText>{TWindowText::NewFile,      "Nouveau fichier..."},
    TTextRow<TWindowText>{TWindowText::PageClosed,   "Strumo est ferm\xE9 : vous pouvez fermer cet onglet."},
    TTextRow<TWindowText>{TWindowText::PageFailed,   "Strumo: erreur inattendue"},
    TTextRow<TWindowText>{TWindowText::LoadFailed,   "Strumo n'a pas pu se charger."},
    TTextRow<TWindowText>{TWindowText::LoadAdvice,   "V\xE9rifiez la connexion au r\xE9seau, puis rechargez la "
                                                     "page. Si la page vient de votre propre serveur, v\xE9rifiez "
                                                     "que son dossier est complet : tous ses fichiers doivent y "
                                                     "\xEAtre, entiers, tels que la construction les a faits."},
    TTextRow<TWindowText>{TWindowText::LogOnPath,    " de "},
    TTextRow<TWindowText>{TWindowText::LogNoErrno,   " (sans errno)"},
    TTextRow<TWindowText>{TWindowText::QtFrenchAbsent, "traduction fran\347aise de Qt (qtbase_fr.qm) absente de {} ; "
                                                       "elle est fournie par le paquet Debian qt6-translations-l10n"},
    TTextRow<TWindowText>{TWindowText::FolderType,   "Dossier"},
    TTextRow<TWindowText>{TWindowText::DriveType,    "Lecteur"},
    TTextRow<TWindowText>{TWindowText::ShortcutType, "Raccourci"},
    TTextRow<TWindowText>{TWindowText::UnknownType,  "Inconnu"},
};
// clang-format on

template <typename TId, std::size_t Count>
constexpr bool InOrderOfIds(const std::array<TTextRow<TId>, Count> &rows)
{
    // Row i must carry the id of value i. If rows 2 and 3 were swapped, row 2 would carry id 3 and
    // the build would stop, instead of one text being shown for another.
    for (std::size_t i = 0; i < Count; ++i)
        if (static_cast<std::size_t>(rows[i].Text) != i)
            return false;
    return true;
}
// The order check alone would pass a table that lacks its last rows, so the size is compared as
// well, with the value of the last id plus one.
static_assert(InOrderOfIds(CoreTexts) && CoreTexts.size() == static_cast<std::size_t>(TCoreText::ShortWrite) + 1);
static_assert(InOrderOfIds(CallTexts) && CallTexts.size() == static_cast<std::size_t>(TSystemCall::Closing) + 1);
// UnknownType is named as the last id. An id added after it must take its place here; otherwise
// its absent row shows only at run time, when at() throws std::out_of_range.
static_assert(InOrderOfIds(WindowTexts) &&
              WindowTexts.size() == static_cast<std::size_t>(TWindowText::UnknownType) + 1);

// `words` with each "{}" replaced by the next of `arguments`, in turn; an
// argument's own "{}" stays as it is.
std::string Filled(std::string_view words, std::initializer_list<std::string> arguments)
{
    // With "{} octets sur {}" and the arguments 3 and 10, the first pass yields "3" and leaves "
    // octets sur {}"; the second yields "3 octets sur 10" and leaves nothing.
    std::string filled;
    for (const std::string &argument : arguments) {
        const std::size_t at = words.find("{}");
        // Arguments beyond the last "{}" are dropped without an error.
        if (at == std::string_view::npos)
            break;
        // The argument goes into the result and never back into `words`, so a path that contains
        // "{}" is not searched for a place to fill.
        filled += std::string(words.substr(0, at)) + argument;
        words.remove_prefix(at + 2);
    }
    // The rest after the last filled place; with too few arguments it still holds its "{}".
    return filled + std::string(words);
}

// `count` with its thousands apart, as French writes them: a no-break space
// (Windows-1252 A0) between each group of three digits.
std::string Grouped(long long count)
{
    // Expects a count of zero or more: a minus sign would be taken for a digit in the grouping.
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes before a digit when the digits left, itself included, are a multiple of
        // three: 1234567 breaks at i = 1 (six left) and i = 4 (three left). Without i > 0, 123456
        // would begin with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += '\xA0';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

std::string WordsOf(const TCoreMessage &message)
{
    // at() throws std::out_of_range for a value beyond the table, where a plain index would read
    // outside it.
    const std::string_view words = CoreTexts.at(static_cast<std::size_t>(message.Text)).Words;
    // The cases are the core texts whose words hold "{}"; a new one with an argument must be added
    // here.
    switch (message.Text) {
    case TCoreText::FileOpened: return Filled(words, {message.Path});
    case TCoreText::TornBlockCut:
    case TCoreText::OtherFileError: return Filled(words, {std::to_string(message.Count)});
    // The order follows the sentence: the bytes written come first, then the total.
    case TCoreText::ShortWrite: return Filled(words, {std::to_string(message.Count), std::to_string(message.Total)});
    default: return std::string(words);
    }
}

TCoreMessage MessageOfCode(int code)
{
    switch (code) {
    case CodeFileNotFound: return {TCoreText::FileNotFound};
    case CodeBadFileName: return {TCoreText::BadFileName};
    case CodeTooManyOpenFiles: return {TCoreText::TooManyOpenFiles};
    case CodeAccessDenied: return {TCoreText::AccessDenied};
    case CodeDiskFull: return {TCoreText::DiskFull};
    // The code itself travels as Count, so an unlisted code 1234 reads "Erreur E/S 1234". Path
    // stays empty, as this text does not use it.
    default: return {TCoreText::OtherFileError, {}, code};
    }
}

std::string WordsOf(const TFileError &error)
{
    // A full disk that left part of a block reads "Disque plein ; un morceau du bloc..."; with
    // nothing in Left(), only the code's text is returned.
    std::string words = WordsOf(MessageOfCode(error.Code()));
    if (error.Left())
        words += " ; " + WordsOf({*error.Left()});
    return words;
}

std::string WordsOf(TWindowText text, const std::string &path)
{
    const std::string_view words = WindowTexts.at(static_cast<std::size_t>(text)).Words;
    // As for the core texts, each id whose words hold "{}" has its case; for the others `path` is
    // ignored.
    switch (text) {
    case TWindowText::FieldFull: return Filled(words, {Grouped(FieldLimit)});
    case TWindowText::CreatePrompt:
    case TWindowText::QtFrenchAbsent: return Filled(words, {path});
    // Takes the core's own words for a bad file name, so both places say the same; the row "{}."
    // only adds the full stop.
    case TWindowText::BadFileName: return Filled(words, {WordsOf({TCoreText::BadFileName})});
    default: return std::string(words);
    }
}

std::string WordsOf(TSystemCall call)
{
    return std::string(CallTexts.at(static_cast<std::size_t>(call)).Words);
}
