// Files no author would write, opened the way the author opens any test: each is answered with
// one of the program's messages, quickly, and without memory blowing up.
#include "model/test.h"
#include "testfile/scrambler.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/uifixtures.h"
#include "ui/Props/tfrmprops.h"
#include "ui/common/buttonedit.h"
#include "ui/common/questioneditor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Sanitizers make every byte of work several times slower and every allocation larger.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 SecondsAllowed = 20;
constexpr bool MemoryIsRepresentative = false;
#else
constexpr qint64 SecondsAllowed = 2;
constexpr bool MemoryIsRepresentative = true;
#endif

class IgnoringEditor : public QuestionEditor
{
public:
    int entries = 0;
    void clearQuestionList() override { entries = 0; }
    void appendQuestionEntry(const QString &) override { ++entries; }
    void showModal() override {}
    void showModalAt(qint32) override {}
};

QByteArray header(const QByteArray &qcnt)
{
    return "[test]\r\nname=N\r\ndisc=\r\npass=\r\ndesc=\r\nbyor=0\r\nqcnt=" + qcnt +
           "\r\nmax2=1\r\nmax3=2\r\nmax4=3\r\nres2=a\r\nres3=b\r\nres4=c\r\nres5=d\r\n";
}

QByteArray question(const QByteArray &acount)
{
    return "[q1]\r\nindex_=1\r\nacount=" + acount +
           "\r\narigth=1;\r\ntime__=60\r\nimage_=0\r\nqtext_=q\r\nans1=a\r\nans2=b\r\n";
}

qint64 statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Resets the peak resident size, so the next peak is this case's own.
qint64 residentNowKiB()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    return statusKiB("VmRSS");
}

qint64 peakResidentKiB()
{
    return statusKiB("VmHWM");
}

} // namespace

class PathologicalTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Opens bytes as a test and asks for its questions; answers every message shown.
    QStringList openAndEdit(const QByteArray &bytes, qint64 *milliseconds = nullptr)
    {
        const QString path = m_dir.filePath(QStringLiteral("odd.tsf"));
        if (!writeBytes(path, bytes))
            qFatal("cannot write the test file");
        TTest test;
        RecordingPrompts prompts;
        IgnoringEditor editor;
        TfrmProps props(test, prompts, editor);
        QElapsedTimer timer;
        timer.start();
        prompts.testFileAnswers.push_back(path);
        QTest::mouseClick(control<ButtonEdit>(props, "cePath")->button(), Qt::LeftButton);
        if (prompts.errors.isEmpty())
            QTest::mouseClick(control<QPushButton>(props, "sbNext"), Qt::LeftButton);
        if (milliseconds)
            *milliseconds = timer.elapsed();
        QFile::remove(path);
        return prompts.errors;
    }

private slots:
    void answeredWithItsMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("100 MB of one line")
            << QByteArray(100 * 1024 * 1024, 'x') << QStringList{"List index out of bounds (1)"};
        QByteArray shortLines = header("200");
        shortLines.reserve(shortLines.size() + 5'000'000);
        for (int i = 0; i < 1'000'000; ++i)
            shortLines += "[q]\r\n";
        QTest::newRow("a million short lines")
            << shortLines << QStringList{"'[q]' is not a valid integer value."};
        QByteArray sevens = header("200");
        for (int i = 0; i < 1'000'000; ++i)
            sevens += "7\r\n";
        QTest::newRow("a million numbers") << sevens << QStringList{};
        QTest::newRow("qcnt above 2^31-1")
            << header("2147483648") + question("2")
            << QStringList{"'2147483648' is not a valid integer value."};
        QTest::newRow("qcnt 2^31-1")
            << header("2147483647") + question("2") << QStringList{"List index out of bounds (24)"};
        QTest::newRow("qcnt -2^31") << header("-2147483648") + question("2") << QStringList{};
        QTest::newRow("acount 2^31-1")
            << header("1") + question("2147483647") << QStringList{"List index out of bounds (23)"};
        QTest::newRow("acount -2^31") << header("2") + question("-2147483648")
                                      << QStringList{"List index out of bounds (-2147483626)"};

        QByteArray garbage(8 * 1024 * 1024, '\0');
        QRandomGenerator random(20261221);
        for (char &byte : garbage)
            byte = char(random.bounded(1, 256));
        garbage.prepend(QByteArray("[test]\r\nname=") + QByteArray(1, '\0'));
        QTest::newRow("binary garbage after a NUL")
            << garbage << QStringList{"List index out of bounds (2)"};
        QByteArray garbageOnly = garbage.mid(14);
        garbageOnly.replace('\0', '\x01');
        for (int i = 0; i < 1000; ++i)
            garbageOnly[random.bounded(garbageOnly.size())] = '\0';
        QTest::newRow("NUL bytes inside garbage") << garbageOnly << QStringList{"*"};

        QByteArrayList twice = QByteArray(header("1") + question("2")).split('\n');
        twice.removeLast();
        for (QByteArray &line : twice)
            line.chop(1);
        scrambleLines(twice);
        scrambleLines(twice);
        QTest::newRow("scrambled twice")
            << QByteArray(twice.join("\r\n") + "\r\n") << QStringList{"*"};
        // 200 readings of it would be 200 MB of text.
        QTest::newRow("a megabyte line read by every question")
            << QByteArray(blockReadByEveryQuestion(1024 * 1024).join("\r\n") + "\r\n")
            << QStringList{"*"};
    }

    // 200 questions on one block, whose question text is textSize characters long.
    static QByteArrayList blockReadByEveryQuestion(qsizetype textSize)
    {
        QByteArrayList lines = QByteArray(header("200") + question("-7")).split('\n');
        lines.removeLast();
        for (QByteArray &line : lines)
            line.chop(1);
        lines[20] = "qtext_=" + QByteArray(textSize, 'x');
        return lines;
    }

    // An answer count of -7 keeps every question on the same block; the long text on it must be
    // decoded once, not once per question. As much as the reader lets such a test hold.
    void blockReadByEveryQuestionWithinASecond_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArrayList lines = blockReadByEveryQuestion(80 * 1024);
        QTest::newRow("plain") << QByteArray(lines.join("\r\n") + "\r\n");
        scrambleLines(lines);
        QTest::newRow("scrambled") << QByteArray(lines.join("\r\n") + "\r\n");
    }

    void blockReadByEveryQuestionWithinASecond()
    {
        QFETCH(QByteArray, bytes);
        const qint64 residentBefore = residentNowKiB();
        qint64 milliseconds = 0;
        QCOMPARE(openAndEdit(bytes, &milliseconds), QStringList{});
        const qint64 grownKiB = peakResidentKiB() - residentBefore;
        qInfo("read in %lld ms, peak resident memory grew by %lld KiB", milliseconds, grownKiB);
        QVERIFY2(milliseconds < SecondsAllowed * 500, qPrintable(QString::number(milliseconds)));
        // The bytes, their lines and the one decoded text, with room for the windows.
        QVERIFY2(!MemoryIsRepresentative || grownKiB * 1024 < 8 * bytes.size() + 32 * 1024 * 1024,
                 qPrintable(QString::number(grownKiB)));
    }

    void answeredWithItsMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        const qint64 residentBefore = residentNowKiB();
        qint64 milliseconds = 0;
        const QStringList shown = openAndEdit(bytes, &milliseconds);
        const qint64 grownKiB = peakResidentKiB() - residentBefore;
        qInfo("answered in %lld ms, peak resident memory grew by %lld KiB", milliseconds, grownKiB);
        if (messages == QStringList{"*"}) {
            QCOMPARE(shown.size(), 1); // whatever the bytes say, exactly one clear message
        } else {
            QCOMPARE(shown, messages);
        }
        QVERIFY2(milliseconds < SecondsAllowed * 1000, qPrintable(QString::number(milliseconds)));
        // The file's bytes, its lines and one decoded value at most: a few times its size.
        QVERIFY2(!MemoryIsRepresentative || grownKiB * 1024 < 4 * bytes.size() + 64 * 1024 * 1024,
                 qPrintable(QString::number(grownKiB)));
    }
};

QTEST_MAIN(PathologicalTest)
#include "pathological_test.moc"
