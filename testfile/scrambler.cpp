#include "scrambler.h"

#include "apperror.h"
#include "layout.h"
#include "textlines.h"
#include "wholefile.h"

namespace {

void shiftLines(QByteArrayList &lines, int direction)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray &line = lines[i];
        char *bytes = line.data();
        for (qsizetype j = 1; j <= line.size(); ++j) {
            const int shift = int((i + j) % ScrambleModulus);
            bytes[j - 1] = char(quint8(quint8(bytes[j - 1]) + direction * shift));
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

void CryptTestFile(const QString &path, const FileCommitSteps &steps)
{
    QByteArrayList lines = splitLines(readWholeFile(path));
    scrambleLines(lines);
    if (const WriteResult result = writeFileAtomically(path, joinLines(lines), steps); !result.ok)
        throw AppError(Messages::cannotCreateFile(path, result.reason));
}
