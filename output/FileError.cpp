/*
 * Turns an error code into the French text that TFileError carries as what(), with any extra
 * detail joined after " ; ".
 */
#include "output/FileError.h"

#include <utility>

namespace {

std::string Describe(int code, const std::string &extra)
{
    std::string text = ErrorText(code);
    if (!extra.empty())
        text += " ; " + extra;
    return text;
}

} // namespace

TFileError::TFileError(int code, TFailedCall call, std::string extra)
    : std::runtime_error(Describe(code, extra)), FailedCall(std::move(call))
{
}

std::string ErrorText(int code)
{
    switch (code) {
    case CodeFileNotFound: return "Fichier introuvable";
    case CodeBadFileName: return "Nom de fichier incorrect";
    case CodeTooManyOpenFiles: return "Trop de fichiers ouverts";
    // A hex escape runs on through hex digits; the "s" and the closing quote end these two.
    case CodeAccessDenied: return "Acc\xE8s au fichier refus\xE9"; // Windows-1252
    case CodeDiskFull: return "Disque plein";
    // CodeWriteFault lands here too, as "Erreur E/S 29".
    default: return "Erreur E/S " + std::to_string(code);
    }
}
