#pragma once

#include "testfile/atomicfile.h"
#include "testfile/filelines.h"

#include <QByteArrayList>
#include <QString>

// A keyless, position-dependent shift of every byte: it hides the text from a casual look
// and is not encryption. At least 2, so line 0 never still starts with "[test]"; at most 9, so
// no tab or printable byte can turn into a NUL, CR or LF.
constexpr int ScrambleModulus = 7;

void scrambleLines(QByteArrayList &lines);

// How the bytes of one stored line are unscrambled while they are read: byte j (from 0) is
// raised by (first + j) mod ScrambleModulus, wrapping at 256. A plain line is read as it is.
struct LineShift
{
    bool scrambled = false;
    int first = 0;

    char unscramble(char b, qsizetype j) const
    {
        return scrambled ? char(quint8(b) + (first + j) % ScrambleModulus) : b;
    }
    // The shift of the line's bytes from j on.
    LineShift from(qsizetype j) const { return {scrambled, int((first + j) % ScrambleModulus)}; }
};

LineShift lineShift(const FileLines &lines, qsizetype i);

// The shifts of ScrambleBlock bytes in a row, the first of them first (0 to ScrambleModulus - 1).
// A block is a whole number of cycles, so the same shifts serve every block of a line.
constexpr qsizetype ScrambleBlock = ScrambleModulus * 64;
const quint8 *blockShifts(int first);

// The scrambled form of a whole plain file's bytes, every line followed by CR LF.
QByteArray scrambledBytes(QByteArrayView plainFile);

// Unscrambles lines unless line 0 is the plain mark; throws on an empty list. The opened file's
// lines are not rewritten: they are marked, and each is unscrambled as it is read.
void DecryptLines(QByteArrayList &lines);
void DecryptLines(FileLines &lines);
