#include "writer.h"

#include "ansitext.h"
#include "apperror.h"
#include "layout.h"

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

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Writes the file's lines straight into its bytes, each followed by CR LF.
class LineBuilder
{
public:
    void section(const QString &name)
    {
        m_bytes += '[' + name.toLatin1() + ']';
        m_bytes += Layout::LineEnd;
    }

    void key(const char *key, const QString &value, const QString &where)
    {
        startKey(key);
        appendAnsi(m_bytes, value, where);
        m_bytes += Layout::LineEnd;
    }

    void key(const char *key, qint32 value)
    {
        startKey(key);
        m_bytes += QByteArray::number(value);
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
    out.key("name", singleLine(test.TestName), QStringLiteral("название теста"));
    out.key("disc", singleLine(test.TestDisc), QStringLiteral("дисциплина"));
    out.key("pass", singleLine(test.TestPass), QStringLiteral("пароль"));
    out.key("desc", multiLine(test.TestDesc), QStringLiteral("описание теста"));
    out.key("byor", flag(test.ByOrder), {});
    out.key("qcnt", test.QCount);
    out.key("max2", test.Max2);
    out.key("max3", test.Max3);
    out.key("max4", test.Max4);
    out.key("res2", singleLine(test.Res2), QStringLiteral("название оценки 2"));
    out.key("res3", singleLine(test.Res3), QStringLiteral("название оценки 3"));
    out.key("res4", singleLine(test.Res4), QStringLiteral("название оценки 4"));
    out.key("res5", singleLine(test.Res5), QStringLiteral("название оценки 5"));
}

void writeQuestion(LineBuilder &out, const TQuestion &q, qint32 n)
{
    const QString where = QStringLiteral("вопрос %1").arg(n);
    out.section(QStringLiteral("q%1").arg(n));
    // The count written always matches the answer lines that follow, so the block can be read
    // back whatever a damaged file once put into the question.
    const qint32 answers = std::clamp(q.ACount, 0, qint32(MaxAnswers));
    out.key("index_", q.Index);
    out.key("acount", answers);
    out.key("arigth", singleLine(q.ARight), where + QStringLiteral(", ключ ответов"));
    out.key("time__", q.Time);
    out.key("image_", flag(q.HasImage), where);
    out.key("qtext_", multiLine(q.QText), where + QStringLiteral(", текст"));
    for (qint32 k = 1; k <= answers; ++k) {
        const QByteArray answerKey = "ans" + QByteArray::number(k);
        out.key(answerKey.constData(), singleLine(q.Answers[k - 1]),
                where + QStringLiteral(", ответ %1").arg(k));
    }
}

} // namespace

QByteArray testFileBytes(const TTest &test)
{
    if (test.QCount < 0 || std::size_t(test.QCount) > test.Questions.size())
        throw AppError(Messages::listIndexOutOfBounds(qint64(test.Questions.size())));
    LineBuilder out;
    writeHeader(out, test);
    for (qint32 n = 1; n <= test.QCount; ++n)
        writeQuestion(out, test.Questions[std::size_t(n) - 1], n);

    return out.take();
}

void SaveTestFile(const TTest &test, const FileCommitSteps &steps)
{
    QByteArray bytes;
    try {
        bytes = testFileBytes(test);
    } catch (const std::bad_alloc &) {
        throw AppError(Messages::testFileCreationFailed(), AppError::Box::Plain);
    }
    if (!writeFileAtomically(test.TestPath, bytes, steps).ok)
        throw AppError(Messages::unableToWrite(test.TestPath));
}
