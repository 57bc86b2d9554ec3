#include "authoring/savetest.h"

#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "testfile/wholefile.h"
#include "testfile/writer.h"

void saveTest(const TTest &test, SaveForm form, const FileCommitSteps &steps)
{
    if (form == SaveForm::Plain)
        SaveTestFile(test, steps);
    else // scrambled in memory: the answers and the password never reach the disk readable
        SaveTestFile(test, scrambledBytes, steps);
}

void scrambleTestFile(const QString &from, const QString &to)
{
    // The source is read whole before the target is written, which lets both paths name the same
    // file.
    writeFileOrThrow(to, scrambledBytes(readWholeFile(from)));
}

void unscrambleTestFile(const QString &from, const QString &to)
{
    QByteArrayList lines = splitLines(readWholeFile(from));
    DecryptLines(lines);
    writeFileOrThrow(to, joinLines(lines));
}
