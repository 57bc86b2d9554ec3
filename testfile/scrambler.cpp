#include "testfile/scrambler.h"

#include "model/apperror.h"
#include "testfile/layout.h"
#include "testfile/textlines.h"
#include "testfile/wholefile.h"

namespace {

// The byte at line i, position j (from 1) moves by (i + j) mod ScrambleModulus.
void shiftLines(QByteArrayList &lines, int direction)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray &line = lines[i];
        char *bytes = line.data();
        int shift = int((i + 1) % ScrambleModulus);
        for (qsizetype j = 0; j < line.size(); ++j) {
            bytes[j] = char(quint8(quint8(bytes[j]) + direction * shift));
            shift = shift + 1 == ScrambleModulus ? 0 : shift + 1;
        }
    }
}

} // namespace

void scrambleLines(QByteArrayList &lines)
{
    shiftLines(lines, -1);
}

void DecryptLines(QByteArrayList &lines)
{
    if (lines.isEmpty())
        throw AppError(Messages::listIndexOutOfBounds(0));
    if (lines.first() == Layout::PlainMark)
        return;
    shiftLines(lines, +1);
}

QByteArray scrambledBytes(QByteArrayView plainFile)
{
    QByteArrayList lines = splitLines(plainFile);
    scrambleLines(lines);
    return joinLines(lines);
}

void CryptTestFile(const QString &path, const FileCommitSteps &steps)
{
    const QByteArray scrambled = scrambledBytes(readWholeFile(path));
    if (const WriteResult result = writeFileAtomically(path, scrambled, steps); !result.ok) {
        throw AppError(Messages::cannotCreateFile(path, result.reason))
            .withCause(Messages::causeOfSystemError(result.systemError));
    }
}
