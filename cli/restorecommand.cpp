// restore FILE: puts back the old version of a test whose save was cut off, as the window offers
// when it opens such a test.
#include "cli/commandoutput.h"
#include "model/apperror.h"
#include "testfile/replacedcopy.h"

#include <QStringList>

int runRestore(const QStringList &args, CommandOutput &out)
{
    if (!expectArguments(out, args, "restore", 1))
        return ExitBadUsage;
    const QString &path = args.at(0);
    if (!unfinishedSaveCopy(path)) {
        out.complain(path, QStringLiteral("прежней версии нет: каждое сохранение этого файла "
                                          "закончилось"));
        return ExitBadUsage;
    }
    if (const WriteResult result = putBackUnfinishedSave(path); !result.ok)
        return out.fail(path, writeFailure(path, result));
    return ExitDone;
}
