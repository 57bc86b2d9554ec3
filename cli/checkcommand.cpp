// check [--strict] FILE…: the problems the editor marks, one line each, for every file.
#include "authoring/wholetest.h"
#include "check/picturefiles.h"
#include "check/testchecker.h"
#include "cli/commandoutput.h"

#include <algorithm>

namespace {

// The code one file earns: an error always fails it, a warning only when strict.
int verdict(const std::vector<Problem> &problems, bool strict)
{
    for (const Problem &problem : problems) {
        if (strict || problem.severity() == Severity::Error)
            return ExitFileError;
    }
    return ExitDone;
}

int checkFile(CommandOutput &out, const QString &path, bool strict)
{
    int code = ExitDone;
    const int read = runOnFile(out, path, [&] {
        const TTest test = readWholeTest(path);
        const std::vector<Problem> problems = checkTest(test, picturesBeside(test));
        for (const Problem &problem : problems)
            out.printLine(path + QStringLiteral(": ") + problemLine(problem));
        code = verdict(problems, strict);
    });
    // A file the check never saw is a file that cannot be read, whatever the reason.
    return read == ExitDone ? code : ExitBadUsage;
}

} // namespace

int runCheck(const QStringList &args, CommandOutput &out)
{
    QStringList files = args;
    const bool strict = files.removeAll(QStringLiteral("--strict")) > 0;
    if (files.isEmpty()) {
        expectArguments(out, files, "check", 1);
        return ExitBadUsage;
    }
    int worst = ExitDone;
    for (const QString &path : files)
        worst = std::max(worst, checkFile(out, path, strict));
    return worst;
}
