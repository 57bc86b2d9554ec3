#include "authoring/savetest.h"

#include "model/apperror.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "testfile/wholefile.h"
#include "testfile/writer.h"

namespace {

void writeOrCannotCreate(const QString &path, QByteArrayView bytes,
                         const FileCommitSteps &steps = FileCommitSteps::system())
{
    if (const WriteResult result = writeFileAtomically(path, bytes, steps); !result.ok)
        throw AppError(Messages::cannotCreateFile(path, result.reason))
            .withCause(Messages::causeOfSystemError(result.systemError));
}

} // namespace

void saveTest(const TTest &test, SaveForm form, const FileCommitSteps &steps)
{
    const QByteArray plain = SaveTestFile(test, steps);
    if (form == SaveForm::Scrambled)
        writeOrCannotCreate(test.TestPath, scrambledBytes(plain), steps);
}

void scrambleTestFile(const QString &from, const QString &to)
{
    writeOrCannotCreate(to, scrambledBytes(readWholeFile(from)));
}

void unscrambleTestFile(const QString &from, const QString &to)
{
    QByteArrayList lines = splitLines(readWholeFile(from));
    DecryptLines(lines);
    writeOrCannotCreate(to, joinLines(lines));
}
