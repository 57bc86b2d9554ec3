// Files no author would write, opened the way the author opens any test: each is answered with
// one of the program's messages, without memory blowing up (how soon: the window benchmark).
#include "authoring/authoringrun.h"
#include "tests/support/oddtestfiles.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/residentmemory.h"
#include "tests/support/uifixtures.h"
#include "ui/Props/tfrmprops.h"
#include "ui/common/buttonedit.h"
#include "ui/common/questioneditor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class IgnoringEditor : public QuestionEditor
{
public:
    int entries = 0;
    void clearQuestionList() override { entries = 0; }
    void appendQuestionEntry(const QString &) override { ++entries; }
    void showModal() override {}
    void showModalAt(qint32) override {}
};

} // namespace

class PathologicalTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Opens bytes as a test and asks for its questions; answers every message shown.
    QStringList openAndEdit(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("odd.tsf"));
        if (!writeBytes(path, bytes))
            qFatal("cannot write the test file");
        AuthoringRun run;
        RecordingPrompts prompts;
        IgnoringEditor editor;
        TfrmProps props(run, prompts, editor);
        prompts.testFileAnswers.push_back(path);
        QTest::mouseClick(control<ButtonEdit>(props, "cePath")->button(), Qt::LeftButton);
        if (prompts.errors.isEmpty())
            QTest::mouseClick(control<QPushButton>(props, "sbNext"), Qt::LeftButton);
        QFile::remove(path);
        return prompts.errors;
    }

private slots:
    void answeredWithItsMessage_data() { addOddTestFileRows(); }

    void answeredWithItsMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        const qint64 residentBefore = resetPeakResidentKiB();
        const QStringList shown = openAndEdit(bytes);
        const qint64 grownKiB = peakResidentKiB() - residentBefore;
        qInfo("peak resident memory grew by %lld KiB", grownKiB);
        if (messages == QStringList{"*"}) {
            QCOMPARE(shown.size(), 1); // whatever the bytes say, exactly one clear message
        } else {
            QCOMPARE(shown, messages);
        }
        // The file's bytes, its lines and one decoded value at most: a few times its size.
        QVERIFY2(!FreedMemoryIsLetGo || grownKiB * 1024 < 4 * bytes.size() + 64 * 1024 * 1024,
                 qPrintable(QString::number(grownKiB)));
    }

    // The long text on the block all questions read must be decoded once, not once per question.
    void blockReadByEveryQuestionDecodedOnce_data() { addBlockReadByEveryQuestionRows(); }

    void blockReadByEveryQuestionDecodedOnce()
    {
        QFETCH(QByteArray, bytes);
        const qint64 residentBefore = resetPeakResidentKiB();
        QCOMPARE(openAndEdit(bytes), QStringList{});
        const qint64 grownKiB = peakResidentKiB() - residentBefore;
        qInfo("peak resident memory grew by %lld KiB", grownKiB);
        // The bytes, their lines and the one decoded text, with room for the windows.
        QVERIFY2(!FreedMemoryIsLetGo || grownKiB * 1024 < 8 * bytes.size() + 32 * 1024 * 1024,
                 qPrintable(QString::number(grownKiB)));
    }
};

QTEST_MAIN(PathologicalTest)
#include "pathological_test.moc"
