#include "output/FileError.h"

#include <cerrno>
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
    case CodeAccessDenied: return "Acc\xE8s au fichier refus\xE9"; // Windows-1252
    case CodeDiskFull: return "Disque plein";
    default: return "Erreur E/S " + std::to_string(code);
    }
}

// errno                                           code
// ENOENT, the folder exists (the file is missing)  2
// ENOENT in a missing folder, ENOTDIR,
//   ENAMETOOLONG, ELOOP                            3
// EMFILE, ENFILE                                   4
// EACCES, EPERM, EROFS, EISDIR, ETXTBSY            5
//   (a file locked by another copy gives 5 too)
// ENOSPC, EDQUOT, EFBIG (and a write of 0 bytes)   101
// EIO                                              29, the write fault of the
//                                                  same numbering: as itself
//                                                  it would read as code 5
// anything else                                    the errno itself
int CodeForErrno(int err, bool folderExists)
{
    switch (err) {
    case ENOENT: return folderExists ? CodeFileNotFound : CodeBadFileName;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return CodeBadFileName;
    case EMFILE:
    case ENFILE: return CodeTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return CodeAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return CodeDiskFull;
    case EIO: return CodeWriteFault;
    default: return err;
    }
}
