#include "testfile/scrambler.h"

#include "model/apperror.h"
#include "model/causes.h"
#include "testfile/layout.h"
#include "testfile/textlines.h"
#include "testfile/wholefile.h"

#include <algorithm>
#include <array>

namespace {

// The byte at line i, position j (from 1) moves by (i + j) mod ScrambleModulus. The shifts
// repeat every ScrambleModulus bytes, so a line is shifted in blocks against one table of them,
// which the compiler turns into wide instructions.
constexpr qsizetype Block = ScrambleBlock;

struct ShiftTable
{
    std::array<quint8, Block + ScrambleModulus> shifts{};

    constexpr ShiftTable()
    {
        for (qsizetype k = 0; k < qsizetype(shifts.size()); ++k)
            shifts[std::size_t(k)] = quint8(k % ScrambleModulus);
    }
};

constexpr ShiftTable Shifts;

void shiftLines(QByteArrayList &lines, int direction)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray &line = lines[i];
        quint8 *bytes = reinterpret_cast<quint8 *>(line.data());
        // A block starts at a multiple of Block, which is a multiple of ScrambleModulus.
        const quint8 *shift = Shifts.shifts.data() + (i + 1) % ScrambleModulus;
        for (qsizetype start = 0; start < line.size(); start += Block) {
            const qsizetype end = std::min(line.size(), start + Block);
            for (qsizetype j = start; j < end; ++j)
                bytes[j] = quint8(bytes[j] + direction * shift[j - start]);
        }
    }
}

// Line 0 is looked at before anything else.
bool isPlain(qsizetype lineCount, QByteArrayView first)
{
    if (lineCount == 0)
        throw AppError(AppError::Kind::BadFormat, Messages::listIndexOutOfBounds(0))
            .withCause(Causes::testFileTooShort());
    return first == Layout::PlainMark;
}

} // namespace

void scrambleLines(QByteArrayList &lines)
{
    shiftLines(lines, -1);
}

const quint8 *blockShifts(int first)
{
    return Shifts.shifts.data() + first;
}

LineShift lineShift(const FileLines &lines, qsizetype i)
{
    return {lines.scrambled, int((i + 1) % ScrambleModulus)};
}

void DecryptLines(QByteArrayList &lines)
{
    if (!isPlain(lines.size(), lines.isEmpty() ? QByteArrayView() : lines.first()))
        shiftLines(lines, +1);
}

void DecryptLines(FileLines &lines)
{
    if (!isPlain(lines.size(), lines.isEmpty() ? QByteArrayView() : lines.stored(0)))
        lines.scrambled = true;
}

QByteArray scrambledBytes(QByteArrayView plainFile)
{
    QByteArrayList lines = splitLines(plainFile);
    scrambleLines(lines);
    return joinLines(lines);
}
