// Files with texts no author would type still reach a shown editor at once, and the texts are
// stored back whole.
#include "tests/support/program.h"
#include "ui/common/look.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 MillisecondsAllowed = 10000;
#else
constexpr qint64 MillisecondsAllowed = 1000;
#endif

QByteArray testFile(qint32 count, const QByteArray &acount, const QByteArray &text)
{
    QByteArray bytes = "[test]\r\nname=N\r\ndisc=\r\npass=\r\ndesc=\r\nbyor=0\r\nqcnt=" +
                       QByteArray::number(count) +
                       "\r\nmax2=1\r\nmax3=2\r\nmax4=3\r\nres2=a\r\nres3=b\r\nres4=c\r\nres5=d\r\n";
    bytes += "[q1]\r\nindex_=1\r\nacount=" + acount + "\r\narigth=1;\r\ntime__=60\r\nimage_=0\r\n";
    bytes += "qtext_=" + text + "\r\nans1=a\r\nans2=b\r\n";
    return bytes;
}

} // namespace

class LongTextTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { Look::applyToApplication(*qApp); }

    void editorAppearsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint32>("count");
        QTest::addColumn<qsizetype>("textLength");
        const QByteArray paragraph(990'000, 'x');
        // The block never moves on, so every question reads the same long line.
        QTest::newRow("count that never advances")
            << testFile(200, "-7", paragraph) << 200 << qsizetype(990'000);
        QTest::newRow("one long paragraph")
            << testFile(1, "2", paragraph) << 1 << qsizetype(990'000);
        QTest::newRow("many long lines")
            << testFile(1, "2", QByteArray("y").repeated(9'000).append("|||").repeated(110)) << 1
            << qsizetype(110 * 9'002);
    }

    void editorAppearsAtOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint32, count);
        QFETCH(qsizetype, textLength);
        const QString path = m_dir.filePath(QStringLiteral("long.tsf"));
        QVERIFY(writeBytes(path, bytes));
        Program program;
        program.props.show();
        QElapsedTimer timer;
        qint64 shownAfter = -1;
        program.whileEditorIsOpen(
            [&] {
                QCoreApplication::processEvents();
                shownAfter = timer.elapsed();
                program.clickIn(program.editor, "sbFinish");
            },
            [&] {
                timer.start();
                program.props.openChosenFile(path);
                program.clickIn(program.props, "sbNext");
            });
        QVERIFY(program.prompts.errors.isEmpty());
        QVERIFY2(shownAfter >= 0 && shownAfter < MillisecondsAllowed,
                 qPrintable(QStringLiteral("editor shown after %1 ms").arg(shownAfter)));
        // Stored back whole, though the editor may have shown it in a bounded way.
        QCOMPARE(program.test.QCount, count);
        QCOMPARE(program.test.question(1).QText.size(), textLength);
        QVERIFY(program.test.question(1).QText.startsWith(QStringLiteral("xxx")) ||
                program.test.question(1).QText.startsWith(QStringLiteral("yyy")));
    }
};

QTEST_MAIN(LongTextTest)
#include "longtext_test.moc"
