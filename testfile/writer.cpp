#include "testfile/writer.h"

#include "model/apperror.h"
#include "model/fieldplace.h"
#include "testfile/ansitext.h"
#include "testfile/layout.h"

#include <algorithm>
#include <new>

namespace {

// Where a text stands is put into words only when it cannot be saved.
using Place = FieldPlace;
using Field = FieldPlace::Field;

// Writes the file's lines straight into its bytes, each followed by CR LF.
class LineBuilder
{
public:
    explicit LineBuilder(qsizetype expectedSize) { m_bytes.reserve(expectedSize); }

    void section(const QString &name)
    {
        m_bytes += '[' + name.toLatin1() + ']';
        m_bytes += Layout::LineEnd;
    }

    // A text of one line; a line break pasted into it becomes a space.
    void key(const char *key, const QString &value, const Place &place)
    {
        text(key, value, place, " ");
    }

    // A text whose line breaks are kept as "|||".
    void multiLineKey(const char *key, const QString &value, const Place &place)
    {
        text(key, value, place, Layout::FileLineBreak.data());
    }

    void key(const char *key, qint32 value)
    {
        startKey(key);
        m_bytes += QByteArray::number(value);
        m_bytes += Layout::LineEnd;
    }

    void key(const char *key, bool value)
    {
        startKey(key);
        m_bytes += value ? '1' : '0';
        m_bytes += Layout::LineEnd;
    }

    QByteArray take() { return std::move(m_bytes); }

private:
    void text(const char *key, const QString &value, const Place &place, const char *lineBreak)
    {
        startKey(key);
        if (!appendAnsiLine(m_bytes, value, lineBreak))
            reportUnencodable(value, place.describe());
        m_bytes += Layout::LineEnd;
    }

    void startKey(const char *key)
    {
        m_bytes += key;
        m_bytes += '=';
    }

    QByteArray m_bytes;
};

void writeHeader(LineBuilder &out, const TTest &test)
{
    out.section(QStringLiteral("test"));
    out.key("name", test.TestName, {Field::TestName});
    out.key("disc", test.TestDisc, {Field::Discipline});
    out.key("pass", test.TestPass, {Field::Password});
    out.multiLineKey("desc", test.TestDesc, {Field::Description});
    out.key("byor", test.ByOrder);
    out.key("qcnt", test.QCount);
    out.key("max2", test.Max2);
    out.key("max3", test.Max3);
    out.key("max4", test.Max4);
    out.key("res2", test.Res2, {Field::GradeName, 0, 2});
    out.key("res3", test.Res3, {Field::GradeName, 0, 3});
    out.key("res4", test.Res4, {Field::GradeName, 0, 4});
    out.key("res5", test.Res5, {Field::GradeName, 0, 5});
}

void writeQuestion(LineBuilder &out, const TQuestion &q, qint32 n)
{
    static const char *const answerKeys[MaxAnswers] = {"ans1", "ans2", "ans3",
                                                       "ans4", "ans5", "ans6"};
    out.section(QStringLiteral("q%1").arg(n));
    // The count written always matches the answer lines that follow, so the block can be read
    // back whatever a damaged file once put into the question.
    const qint32 answers = answersInUse(q);
    out.key("index_", q.Index);
    out.key("acount", answers);
    out.key("arigth", q.ARight, {Field::AnswerKey, n});
    out.key("time__", q.Time);
    out.key("image_", q.HasImage);
    out.multiLineKey("qtext_", q.QText, {Field::QuestionText, n});
    for (qint32 k = 1; k <= answers; ++k)
        out.key(answerKeys[k - 1], q.Answers[k - 1], {Field::Answer, n, k});
}

// Enough room for the whole file in most tests, so its bytes are not moved while they grow.
qsizetype expectedSize(const TTest &test)
{
    qsizetype size = 1024 + test.TestDesc.size();
    for (qint32 n = 1; n <= test.QCount; ++n) {
        const TQuestion &q = test.Questions[std::size_t(n) - 1];
        size += 128 + q.QText.size() + q.ARight.size();
        for (const QString &answer : q.Answers)
            size += answer.size() + 8;
    }
    return size;
}

} // namespace

QByteArray testFileBytes(const TTest &test)
{
    if (test.QCount < 0 || std::size_t(test.QCount) > test.Questions.size())
        throw AppError(AppError::Kind::BadFormat,
                       Messages::listIndexOutOfBounds(qint64(test.Questions.size())));
    LineBuilder out(expectedSize(test));
    writeHeader(out, test);
    for (qint32 n = 1; n <= test.QCount; ++n)
        writeQuestion(out, test.Questions[std::size_t(n) - 1], n);

    return out.take();
}

void SaveTestFile(const TTest &test, const FileCommitSteps &steps)
{
    SaveTestFile(
        test, [](QByteArrayView bytes) { return bytes.toByteArray(); }, steps);
}

void SaveTestFile(const TTest &test, const std::function<QByteArray(QByteArrayView)> &encode,
                  const FileCommitSteps &steps)
{
    QByteArray bytes;
    try {
        bytes = encode(testFileBytes(test));
    } catch (const std::bad_alloc &) {
        throw AppError(AppError::Kind::OutOfMemory, Messages::testFileCreationFailed());
    }
    if (const WriteResult result = writeFileAtomically(test.TestPath, bytes, steps); !result.ok) {
        throw AppError(AppError::Kind::CannotWrite, Messages::unableToWrite(test.TestPath))
            .withCause(result.authorCause());
    }
}
