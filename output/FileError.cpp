/*
 * Builds the exception that carries a file failure's details to its catcher.
 */
#include "output/FileError.h"

#include <utility>

// With code 5, what() reads "output file error 5".
TFileError::TFileError(int code, TFailedCall call, std::optional<TCoreText> left)
    : std::runtime_error("output file error " + std::to_string(code)), ErrorCode(code), LeftInFile(left),
      FailedCall(std::move(call))
{
}
