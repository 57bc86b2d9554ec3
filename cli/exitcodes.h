#pragma once

#include "model/apperror.h"

// What quorvex-tsf tells its caller. A script tells a broken test from a mistyped command line
// by these alone.
enum ExitCode : int {
    ExitDone = 0,
    ExitFileError = 1, // the test file was read, and something in it is wrong
    ExitBadUsage = 2,  // the command line is wrong, or a file cannot be read or written at all
};

// A file that cannot be opened or written is the caller's to fix (a path, a folder, a right); a
// file read whole whose contents are wrong is the test's.
constexpr ExitCode exitCodeOf(AppError::Kind kind)
{
    switch (kind) {
    case AppError::Kind::CannotOpen:
    case AppError::Kind::CannotWrite:
        return ExitBadUsage;
    case AppError::Kind::BadFormat:
    case AppError::Kind::Unencodable:
    case AppError::Kind::OutOfMemory:
        break;
    }
    return ExitFileError;
}
