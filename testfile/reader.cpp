#include "testfile/reader.h"

#include "model/apperror.h"
#include "model/causes.h"
#include "model/integertext.h"
#include "testfile/ansitext.h"
#include "testfile/layout.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "testfile/wholefile.h"

#include <array>

namespace {

const QStringView CrLf = u"\r\n";

// A line as the file stores it, and how its bytes are unscrambled.
struct StoredLine
{
    QByteArrayView bytes;
    LineShift shift;
};

// Line indices are 64-bit: counts read from a damaged file may lead far outside the list,
// and that must end in the bounds error, never in an overflow.
StoredLine lineAt(const FileLines &lines, qint64 index)
{
    if (index < 0 || index >= lines.size())
        throw AppError(AppError::Kind::BadFormat, Messages::listIndexOutOfBounds(index))
            .withCause(Causes::testFileTooShort());
    return {lines.stored(qsizetype(index)), lineShift(lines, qsizetype(index))};
}

// The part after the first "=", looked for among the unscrambled bytes; keys are short, so
// the search ends within a few bytes.
StoredLine valueOf(StoredLine line)
{
    for (qsizetype j = 0; j < line.bytes.size(); ++j) {
        if (line.shift.unscramble(line.bytes[j], j) == '=')
            return {line.bytes.sliced(j + 1), line.shift.from(j + 1)};
    }
    return line;
}

QString plainValue(StoredLine line)
{
    const StoredLine value = valueOf(line);
    return decodeAnsi(value.bytes, value.shift);
}

QString withLineBreaks(StoredLine line)
{
    const StoredLine value = valueOf(line);
    return decodeAnsi(value.bytes, value.shift, CrLf);
}

// Question blocks overlap only when a damaged answer count steps back, or less than a block
// ahead; the lines read again then lie within a few dozen of each other. Remembering the last
// values by line decodes each such line once and lets the questions share its text, so a long
// line read by every question costs its size once, not once per question.
class RecentValues
{
public:
    explicit RecentValues(const FileLines &lines) : m_lines(lines) {}

    QString plain(qint64 index) { return value(index, false); }
    QString withBreaks(qint64 index) { return value(index, true); }

private:
    struct Slot
    {
        qint64 index = -1;
        QString value;
    };

    QString value(qint64 index, bool breaks)
    {
        const StoredLine line = lineAt(m_lines, index);
        Slot &slot = m_slots[std::size_t(index * 2 + breaks) % m_slots.size()];
        if (slot.index != index) {
            slot.value = breaks ? withLineBreaks(line) : plainValue(line);
            slot.index = index;
        }
        return slot.value;
    }

    const FileLines &m_lines;
    std::array<Slot, 256> m_slots;
};

// Each line of a sound file is read by one question, so its questions hold at most the file's
// own text. Only a damaged answer count makes them read lines again; a little of that is read as
// the file says, but a test must not grow without bound, or every output of it would.
constexpr qsizetype RepeatedTextAllowance = 16 * 1024 * 1024;

qsizetype textSize(const TQuestion &q)
{
    qsizetype size = q.QText.size() + q.ARight.size();
    for (qint32 k = 0; k < q.ACount; ++k)
        size += q.Answers[std::size_t(k)].size();
    return size;
}

AppError repeatedTooOften()
{
    return AppError(AppError::Kind::BadFormat,
                    QStringLiteral("В вопросах теста набирается больше %1 МБ текста сверх размера "
                                   "самого файла: они читают одни и те же строки снова и снова; "
                                   "тест не открыт")
                        .arg(RepeatedTextAllowance / (1024 * 1024)))
        .withCause(QStringLiteral("Файл повреждён: число ответов одного из вопросов возвращает "
                                  "чтение к уже прочитанным строкам"));
}

} // namespace

QString LineValue(QByteArrayView line)
{
    return plainValue({line, LineShift()});
}

FileLines LoadTestLines(const QString &path)
{
    return unscrambledLines(readWholeFile(path));
}

FileLines unscrambledLines(QByteArray bytes)
{
    FileLines lines = fileLines(std::move(bytes));
    DecryptLines(lines);
    return lines;
}

qint32 storedInteger(const QString &value)
{
    if (const std::optional<qint32> number = tryParseInteger(value))
        return *number;
    throw AppError(AppError::Kind::BadFormat, Messages::invalidInteger(value))
        .withCause(Causes::testFileNumberInvalid());
}

QString HeaderValue(const FileLines &lines, qint64 k)
{
    const StoredLine line = lineAt(lines, k);
    return k == Layout::Desc ? withLineBreaks(line) : plainValue(line);
}

void ReadQuestions(const FileLines &lines, TTest &test,
                   const std::function<void(const QString &)> &addEntry)
{
    RecentValues values(lines);
    const qint64 count = qint64(test.Questions.size());
    qint64 h = Layout::FirstQuestionLine;
    const qsizetype textLimit = lines.bytes.size() + RepeatedTextAllowance;
    qsizetype text = 0;
    for (qint64 i = 0; i < count;) {
        TQuestion &q = test.Questions[std::size_t(i)];
        q.Index = storedInteger(values.plain(h + Layout::Index));
        const qint32 fileAnswers = storedInteger(values.plain(h + Layout::ACount));
        // Answer lines past the sixth are stepped over: a question holds six answers.
        q.ACount = std::min(fileAnswers, qint32(MaxAnswers));
        q.ARight = values.plain(h + Layout::ARight);
        q.Time = storedInteger(values.plain(h + Layout::Time));
        q.HasImage = values.plain(h + Layout::Image) == u"1";
        q.QText = values.withBreaks(h + Layout::QText);
        for (qint32 k = 1; k <= q.ACount; ++k)
            q.Answers[k - 1] = values.plain(h + Layout::QText + k);
        text += textSize(q);
        if (text > textLimit)
            throw repeatedTooOften();

        h += qint64(fileAnswers) + Layout::QuestionKeyLines;
        ++i;
        addEntry(questionCaption(i));
        if (lines.size() == h + 1)
            break;
    }
}
