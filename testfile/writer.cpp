#include "testfile/writer.h"

#include "model/apperror.h"
#include "testfile/ansitext.h"
#include "testfile/layout.h"

#include <algorithm>
#include <new>

namespace {

// Line breaks of any form become replacement. Other control characters, which only pasting
// brings in, are dropped: scrambled, they could become a NUL or a line end and cut or split the
// file. Runs of ordinary characters are copied whole, as question texts hold many breaks.
QString flatten(const QString &text, QLatin1String replacement)
{
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    const auto ordinary = [](QChar c) { return c.unicode() >= 0x20 || c == u'\t'; };
    if (std::all_of(chars, chars + size, ordinary))
        return text;
    QString out;
    out.reserve(size + size / 4);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (ordinary(chars[i]))
            continue;
        out.append(chars + runStart, i - runStart);
        if (chars[i] == u'\r' || chars[i] == u'\n') {
            out += replacement;
            if (chars[i] == u'\r' && i + 1 < size && chars[i + 1] == u'\n')
                ++i;
        }
        runStart = i + 1;
    }
    out.append(chars + runStart, size - runStart);
    return out;
}

QString singleLine(const QString &text)
{
    return flatten(text, QLatin1String(" "));
}

QString multiLine(const QString &text)
{
    return flatten(text, Layout::FileLineBreak);
}

// Where a text stands, as the author knows it; put into words only when it cannot be saved.
struct Place
{
    const char16_t *field;
    qint32 question = 0;
    qint32 answer = 0;

    QString describe() const
    {
        QString text = QString::fromUtf16(field);
        if (answer > 0)
            text = text.arg(answer);
        return question > 0 ? QStringLiteral("вопрос %1, ").arg(question) + text : text;
    }
};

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

    void key(const char *key, const QString &value, const Place &place)
    {
        startKey(key);
        if (!appendAnsi(m_bytes, value))
            reportUnencodable(value, place.describe());
        m_bytes += Layout::LineEnd;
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
    out.key("name", singleLine(test.TestName), {u"название теста"});
    out.key("disc", singleLine(test.TestDisc), {u"дисциплина"});
    out.key("pass", singleLine(test.TestPass), {u"пароль"});
    out.key("desc", multiLine(test.TestDesc), {u"описание теста"});
    out.key("byor", test.ByOrder);
    out.key("qcnt", test.QCount);
    out.key("max2", test.Max2);
    out.key("max3", test.Max3);
    out.key("max4", test.Max4);
    out.key("res2", singleLine(test.Res2), {u"название оценки 2"});
    out.key("res3", singleLine(test.Res3), {u"название оценки 3"});
    out.key("res4", singleLine(test.Res4), {u"название оценки 4"});
    out.key("res5", singleLine(test.Res5), {u"название оценки 5"});
}

void writeQuestion(LineBuilder &out, const TQuestion &q, qint32 n)
{
    static const char *const answerKeys[MaxAnswers] = {"ans1", "ans2", "ans3",
                                                       "ans4", "ans5", "ans6"};
    out.section(QStringLiteral("q%1").arg(n));
    // The count written always matches the answer lines that follow, so the block can be read
    // back whatever a damaged file once put into the question.
    const qint32 answers = std::clamp(q.ACount, 0, qint32(MaxAnswers));
    out.key("index_", q.Index);
    out.key("acount", answers);
    out.key("arigth", singleLine(q.ARight), {u"ключ ответов", n});
    out.key("time__", q.Time);
    out.key("image_", q.HasImage);
    out.key("qtext_", multiLine(q.QText), {u"текст", n});
    for (qint32 k = 1; k <= answers; ++k)
        out.key(answerKeys[k - 1], singleLine(q.Answers[k - 1]), {u"ответ %1", n, k});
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
        throw AppError(Messages::listIndexOutOfBounds(qint64(test.Questions.size())));
    LineBuilder out(expectedSize(test));
    writeHeader(out, test);
    for (qint32 n = 1; n <= test.QCount; ++n)
        writeQuestion(out, test.Questions[std::size_t(n) - 1], n);

    return out.take();
}

QByteArray SaveTestFile(const TTest &test, const FileCommitSteps &steps)
{
    QByteArray bytes;
    try {
        bytes = testFileBytes(test);
    } catch (const std::bad_alloc &) {
        throw AppError(Messages::testFileCreationFailed(), AppError::Box::Plain);
    }
    if (!writeFileAtomically(test.TestPath, bytes, steps).ok)
        throw AppError(Messages::unableToWrite(test.TestPath));
    return bytes;
}
