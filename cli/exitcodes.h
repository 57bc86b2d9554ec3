#pragma once

// What quorvex-tsf tells its caller. A script tells a broken test from a mistyped command line
// by these alone.
enum ExitCode : int {
    ExitDone = 0,
    ExitFileError = 1, // the test file was read, and something in it is wrong
    ExitBadUsage = 2,  // the command line is wrong, or a file cannot be read or written at all
};
