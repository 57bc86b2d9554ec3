/*
 * Checks that scrambling can be undone exactly and never disturbs the division into lines.
 * DecryptLines decides by the first line whether there is anything to undo, and comes in two
 * forms. On a list of byte arrays it rewrites the lines, while on opened FileLines it only sets a
 * flag, and each line is unscrambled when it is decoded with its lineShift. The known pair of
 * files fixes the stored form byte for byte.
 */
#include "model/apperror.h"
#include "testfile/ansitext.h"
#include "testfile/layout.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "tests/support/corefixtures.h"

#include <QTemporaryDir>

TEST(Scrambler, unscramblesEveryByteValueAtEveryPosition)
{
    QByteArrayList lines;
    for (int i = 0; i < 3 * ScrambleModulus; ++i) {
        QByteArray line;
        for (int b = 0; b < 256; ++b)
            line.append(char(b));
        lines.append(line);
    }
    const QByteArrayList original = lines;
    scrambleLines(lines);
    EXPECT_NE(lines, original);
    DecryptLines(lines);
    EXPECT_EQ(lines, original);
}

TEST(Scrambler, wrapsAroundAtZeroAndAt255)
{
    QByteArrayList lines{QByteArray(1, '\0')};
    scrambleLines(lines);
    // The first byte of the first line moves down by one, so 0 wraps to 255, and unscrambling
    // wraps it back.
    EXPECT_EQ(lines.first(), QByteArray(1, char(255)));

    lines = {QByteArray(1, char(255))};
    DecryptLines(lines);
    EXPECT_EQ(lines.first(), QByteArray(1, '\0'));
}

TEST(Scrambler, neverTurnsPrintableTextOrTabIntoLineEnds)
{
    QByteArray line(9, '\t');
    // Each byte value is repeated ScrambleModulus times, and the line as often, so every value
    // meets each remainder of both position and line index.
    for (int b = 32; b < 256; ++b)
        line.append(QByteArray(ScrambleModulus, char(b)));
    QByteArrayList lines(ScrambleModulus, line);
    scrambleLines(lines);
    for (const QByteArray &scrambled : lines) {
        // A line end or a zero byte made by scrambling would split or cut the text when the file
        // is opened again.
        EXPECT_FALSE(scrambled.contains('\0'));
        EXPECT_FALSE(scrambled.contains('\r'));
        EXPECT_FALSE(scrambled.contains('\n'));
    }
}

TEST(Scrambler, leavesPlainLinesAloneAndUnscramblesAnyOtherFirstLine)
{
    QByteArrayList plain{"[test]", "Zrbo"};
    DecryptLines(plain);
    EXPECT_EQ(plain, (QByteArrayList{"[test]", "Zrbo"}));

    QByteArrayList upper{"[TEST]"};
    DecryptLines(upper);
    // The mark must match exactly. In capitals it is taken for scrambled text, and its bytes are
    // changed.
    EXPECT_NE(upper.first(), QByteArray("[TEST]"));
}

TEST(Scrambler, refusesAnEmptyListUnchanged)
{
    QByteArrayList lines;
    EXPECT_APP_ERROR(DecryptLines(lines), QStringLiteral("List index out of bounds (0)"));
    EXPECT_TRUE(lines.isEmpty());
}

// Every byte that scrambling keeps off the line ends, at every position of lines of every shift.
TEST(OpenedLines, areUnscrambledAsTheyAreDecoded)
{
    QByteArray line(1, '\t');
    for (int b = 32; b < 256; ++b)
        line.append(char(b));
    QByteArrayList plain{Layout::PlainMark};
    // Each line starts one byte later than the one before, so a byte value moves one position to
    // the left from line to line.
    for (int i = 1; i <= 2 * ScrambleModulus; ++i)
        plain.append(line.sliced(i));
    plain.append("a|||b||||c");
    QByteArrayList scrambled = plain;
    scrambleLines(scrambled);

    FileLines lines = fileLines(joinLines(scrambled));
    ASSERT_EQ(lines.size(), plain.size());
    DecryptLines(lines);
    ASSERT_TRUE(lines.scrambled);
    // The stored bytes are still scrambled here; the shift passed to decodeAnsi is what makes them
    // readable.
    for (qsizetype i = 0; i < plain.size(); ++i)
        EXPECT_EQ(decodeAnsi(lines.stored(i), lineShift(lines, i)), decodeAnsi(plain[i])) << i;
    const qsizetype bars = plain.size() - 1;
    // The bars are recognised after unscrambling, since the stored bytes no longer show them.
    EXPECT_EQ(decodeAnsi(lines.stored(bars), lineShift(lines, bars), u"\n"),
              QStringLiteral("a\nb\n|c"));
}

TEST(OpenedLines, plainMarkLeavesThemAsStoredAndAnythingElseMarksThemScrambled)
{
    FileLines plain = fileLines("[test]\r\nZrbo\r\n");
    DecryptLines(plain);
    EXPECT_FALSE(plain.scrambled);
    EXPECT_EQ(decodeAnsi(plain.stored(1), lineShift(plain, 1)), QStringLiteral("Zrbo"));

    FileLines upper = fileLines("[TEST]\r\n");
    DecryptLines(upper);
    EXPECT_TRUE(upper.scrambled);

    FileLines empty;
    EXPECT_APP_ERROR(DecryptLines(empty), QStringLiteral("List index out of bounds (0)"));
    EXPECT_TRUE(empty.isEmpty());
    // The error comes before the flag is set, so a refused list is left as it was.
    EXPECT_FALSE(empty.scrambled);
}

TEST(ScrambledBytes, scrambleTheKnownFileByteForByteAndBack)
{
    const QByteArray plain = readBytes(testDataPath(QStringLiteral("one-question.tsf")));
    const QByteArray scrambled = scrambledBytes(plain);
    EXPECT_EQ(scrambled, readBytes(testDataPath(QStringLiteral("one-question-scrambled.tsf"))));

    QByteArrayList lines = splitLines(scrambled);
    ASSERT_EQ(lines.size(), 23);
    DecryptLines(lines);
    EXPECT_EQ(joinLines(lines), plain);
}

TEST(ScrambledBytes, scrambledTwiceComeBackOneLayerOnly)
{
    const QByteArray once =
        scrambledBytes(readBytes(testDataPath(QStringLiteral("one-question.tsf"))));
    // Scrambling does not look for the mark, so a second pass adds a second layer, and one
    // DecryptLines call takes off just that one.
    QByteArrayList lines = splitLines(scrambledBytes(once));
    DecryptLines(lines);
    EXPECT_EQ(joinLines(lines), once);
}
