#include "testfile/reader.h"

#include "model/apperror.h"
#include "model/integertext.h"
#include "testfile/ansitext.h"
#include "testfile/layout.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "testfile/wholefile.h"

namespace {

// Line indices are 64-bit: counts read from a damaged file may lead far outside the list,
// and that must end in the bounds error, never in an overflow.
const QByteArray &lineAt(const QByteArrayList &lines, qint64 index)
{
    if (index < 0 || index >= lines.size())
        throw AppError(Messages::listIndexOutOfBounds(index));
    return lines[qsizetype(index)];
}

QString valueAt(const QByteArrayList &lines, qint64 index)
{
    return LineValue(lineAt(lines, index));
}

QString withLineBreaks(QString text)
{
    return text.replace(Layout::FileLineBreak, QStringLiteral("\r\n"));
}

} // namespace

QString LineValue(QByteArrayView line)
{
    const qsizetype separator = line.indexOf('=');
    return decodeAnsi(separator < 0 ? line : line.sliced(separator + 1));
}

void LoadTestLines(TTest &test, const QString &path)
{
    test.TestLines.clear();
    test.TestLines = splitLines(readWholeFile(path));
    DecryptLines(test.TestLines);
}

QString HeaderValue(const QByteArrayList &lines, qint64 k)
{
    const QString value = valueAt(lines, k);
    return k == Layout::Desc ? withLineBreaks(value) : value;
}

void ReadQuestions(TTest &test, const std::function<void(const QString &)> &addEntry)
{
    const QByteArrayList &lines = test.TestLines;
    const qint64 count = qint64(test.Questions.size());
    qint64 h = Layout::FirstQuestionLine;
    for (qint64 i = 0; i < count;) {
        TQuestion &q = test.Questions[std::size_t(i)];
        q.Index = parseInteger(valueAt(lines, h + Layout::Index));
        const qint32 fileAnswers = parseInteger(valueAt(lines, h + Layout::ACount));
        // Answer lines past the sixth are stepped over: a question holds six answers.
        q.ACount = std::min(fileAnswers, qint32(MaxAnswers));
        q.ARight = valueAt(lines, h + Layout::ARight);
        q.Time = parseInteger(valueAt(lines, h + Layout::Time));
        q.HasImage = valueAt(lines, h + Layout::Image) == u"1";
        q.QText = withLineBreaks(valueAt(lines, h + Layout::QText));
        for (qint32 k = 1; k <= q.ACount; ++k)
            q.Answers[k - 1] = valueAt(lines, h + Layout::QText + k);

        h += qint64(fileAnswers) + Layout::QuestionKeyLines;
        ++i;
        addEntry(questionCaption(i));
        if (lines.size() == h + 1)
            break;
    }
}
