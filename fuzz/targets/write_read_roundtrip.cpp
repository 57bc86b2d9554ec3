// Writing any test and reading it back, plain and scrambled, as the windows open it: every
// field survives, texts as the file's one-line rules say, checked against a model of those rules
// written another way. Only the encoding error may stop the writer.
#include "authoring/wholetest.h"
#include "model/apperror.h"
#include "testfile/ansitext.h"
#include "testfile/scrambler.h"
#include "testfile/writer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Takes the fields of a test one after another from the fuzzer's bytes; zeros once they end.
class Fields
{
public:
    Fields(const uint8_t *data, size_t size) : m_at(data), m_end(data + size) {}

    quint8 byte() { return m_at < m_end ? *m_at++ : 0; }

    qint32 integer()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return qint32(value);
    }

    // A length, then that many bytes: Windows-1251 text, or UTF-8 with characters beyond it.
    QString text()
    {
        const quint8 header = byte();
        const size_t size = std::min(size_t(header >> 1), size_t(m_end - m_at));
        const QByteArrayView bytes(m_at, qsizetype(size));
        m_at += size;
        return header & 1 ? QString::fromUtf8(bytes) : decodeAnsi(bytes);
    }

private:
    const uint8_t *m_at;
    const uint8_t *m_end;
};

TTest testFrom(Fields &fields)
{
    TTest test;
    test.TestName = fields.text();
    test.TestDisc = fields.text();
    test.TestPass = fields.text();
    test.TestDesc = fields.text();
    test.ByOrder = fields.byte() & 1;
    test.QCount = 1 + fields.byte() % 8;
    test.Max2 = fields.integer();
    test.Max3 = fields.integer();
    test.Max4 = fields.integer();
    test.Res2 = fields.text();
    test.Res3 = fields.text();
    test.Res4 = fields.text();
    test.Res5 = fields.text();
    test.allocateQuestions();
    for (TQuestion &q : test.Questions) {
        q.Index = fields.integer();
        q.ACount = qint8(fields.byte());
        q.ARight = fields.text();
        q.Time = fields.integer();
        q.HasImage = fields.byte() & 1;
        q.QText = fields.text();
        for (QString &answer : q.Answers)
            answer = fields.text();
    }
    return test;
}

// The file's rules for a text on one line: a line break of any form becomes lineBreak, other
// control characters but the tab are gone.
QString oneLine(QString text, const QString &lineBreak)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression controls(QStringLiteral("[\\x{0}-\\x{8}\\x{b}-\\x{1f}]"));
    return text.replace(breaks, lineBreak).remove(controls);
}

QString withBreaksBack(const QString &text)
{
    return oneLine(text, QStringLiteral("|||"))
        .replace(QStringLiteral("|||"), QStringLiteral("\r\n"));
}

QString single(const QString &text)
{
    return oneLine(text, QStringLiteral(" "));
}

bool sameAsWritten(const TTest &written, const TTest &read)
{
    bool same =
        read.TestName == single(written.TestName) && read.TestDisc == single(written.TestDisc) &&
        read.TestPass == single(written.TestPass) &&
        read.TestDesc == withBreaksBack(written.TestDesc) && read.ByOrder == written.ByOrder &&
        read.QCount == written.QCount && read.Max2 == written.Max2 && read.Max3 == written.Max3 &&
        read.Max4 == written.Max4 && read.Res2 == single(written.Res2) &&
        read.Res3 == single(written.Res3) && read.Res4 == single(written.Res4) &&
        read.Res5 == single(written.Res5);
    for (qint32 n = 1; same && n <= written.QCount; ++n) {
        const TQuestion &w = written.Questions[std::size_t(n) - 1];
        const TQuestion &r = read.Questions[std::size_t(n) - 1];
        const qint32 answers = answersInUse(w);
        same = r.Index == w.Index && r.ACount == answers && r.ARight == single(w.ARight) &&
               r.Time == w.Time && r.HasImage == w.HasImage && r.QText == withBreaksBack(w.QText);
        for (qint32 k = 1; same && k <= MaxAnswers; ++k) {
            const QString expected = k <= answers ? single(w.Answers[k - 1]) : QString();
            same = r.Answers[k - 1] == expected;
        }
    }
    return same;
}

TTest readBack(const QByteArray &bytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("roundtrip.tsf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        __builtin_trap();
    file.close();
    return readWholeTest(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fields fields(data, size);
    const TTest test = testFrom(fields);
    QByteArray plain;
    try {
        plain = testFileBytes(test);
    } catch (const AppError &) {
        return 0; // a character Windows-1251 cannot hold
    }
    if (!sameAsWritten(test, readBack(plain)) ||
        !sameAsWritten(test, readBack(scrambledBytes(plain))))
        __builtin_trap();
    return 0;
}
