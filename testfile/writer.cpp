#include "writer.h"

#include "ansitext.h"
#include "apperror.h"
#include "layout.h"
#include "textlines.h"

#include <QByteArrayList>

#include <algorithm>
#include <new>

namespace {

bool isDroppedControl(char16_t c)
{
    // Such bytes, which only pasting brings in, could become a NUL or a line end when the
    // file is scrambled and so cut or split it.
    return c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n';
}

// Line breaks of any form become replacement; other control characters are dropped.
QString flatten(const QString &text, QLatin1String replacement)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n') {
            out += replacement;
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (!isDroppedControl(c)) {
            out += QChar(c);
        }
    }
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

class LineBuilder
{
public:
    void section(const QString &name) { m_lines.append('[' + name.toLatin1() + ']'); }

    void key(const char *key, const QString &value, const QString &where)
    {
        m_lines.append(QByteArray(key) + '=' + encodeAnsi(value, where));
    }

    void key(const char *key, qint32 value)
    {
        m_lines.append(QByteArray(key) + '=' + QByteArray::number(value));
    }

    QByteArrayList take() { return std::move(m_lines); }

private:
    QByteArrayList m_lines;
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

    return joinLines(out.take());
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
