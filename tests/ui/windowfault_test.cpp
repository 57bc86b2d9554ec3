// What the author sees when a save runs out of space: the error, the earlier files untouched,
// and the windows left as a failed save leaves them.
#include "authoring/authoringrun.h"
#include "picture/bitmapfile.h"
#include "testfile/writer.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/testbuilders.h"
#include "tests/support/tmpfs.h"
#include "tests/support/uifixtures.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/checklistbox.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/buttonedit.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

// All tests share one small tmpfs mounted over the temporary folder. Files left by one test still
// take up space in the next, so the free space is set again just before each save that depends on
// it.
class WindowFaultTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Initialised from m_dir, so it must stay declared after it.
    QString m_folder = m_dir.path();

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so none of them runs against the
        // real disk.
        if (::geteuid() != 0)
            QSKIP("mounting a tmpfs needs root");
        QVERIFY(mountPrivateTmpfs(m_folder, 2 * 1024 * 1024));
        Look::applyToApplication(*qApp);
    }

    // Unmounted here because the folder could not be removed by m_dir's destructor while something
    // is mounted on it.
    void cleanupTestCase() { unmountTmpfs(m_folder); }

    void fullDiskSaveKeepsTheTestAndBothButtons()
    {
        const QString path = m_dir.filePath(QStringLiteral("large.tsf"));
        SaveTestFile(largestTest(path, 100));
        const QByteArray earlier = readBytes(path);

        AuthoringRun run;
        RecordingPrompts prompts;
        TfrmQuestion editor(run, prompts);
        TfrmProps props(run, prompts, editor);
        props.show();
        prompts.testFileAnswers.push_back(path);
        QTest::mouseClick(control<ButtonEdit>(props, "cePath")->button(), Qt::LeftButton);
        QVERIFY(run.testLoaded());
        // Queued before the click because the click opens the editor modally and returns only when
        // it closes. The timer fires inside the editor's own event loop and dismisses it.
        QTimer::singleShot(0, &editor, [&] { editor.reject(); });
        QTest::mouseClick(control<QPushButton>(props, "sbNext"), Qt::LeftButton);
        QVERIFY(prompts.errors.isEmpty());

        // Far too little room for the large test, so the save must fail, keep the old file whole
        // and leave both buttons usable for another try.
        QVERIFY(leaveFreePages(m_folder, 10));
        QTest::mouseClick(control<QPushButton>(props, "sbSave"), Qt::LeftButton);
        QCOMPARE(prompts.errors, QStringList{QStringLiteral("Unable to write to %1.").arg(path)});
        QCOMPARE(readBytes(path), earlier);
        QVERIFY(control<QPushButton>(props, "sbSave")->isEnabled());
        QVERIFY(control<QPushButton>(props, "sbNext")->isEnabled());

        // Rounds the file size up to whole pages: with pages of 4096 bytes, 10000 bytes need 3.
        // That is just enough for a second full copy while the old file still takes up its own
        // space.
        QVERIFY(leaveFreePages(m_folder, (earlier.size() + Page - 1) / Page));
        QTest::mouseClick(control<QPushButton>(props, "sbSave"), Qt::LeftButton);
        // Still the one error from before, so this save succeeded. The bytes match because nothing
        // was edited, and the disabled button shows that nothing is left to save.
        QCOMPARE(prompts.errors.size(), 1);
        QCOMPARE(readBytes(path), earlier);
        QVERIFY(!control<QPushButton>(props, "sbSave")->isEnabled());
    }

    void fullDiskPictureWriteKeepsTheEditorOnTheQuestion()
    {
        AuthoringRun run;
        TTest &test = run.CurrentTest;
        test.TestPath = m_dir.filePath(QStringLiteral("pictures.tsf"));
        test.QCount = 2;
        test.allocateQuestions();
        test.question(1) = defaultQuestion(1);
        test.question(1).HasImage = true;
        test.question(2) = defaultQuestion(2);
        const QString picture = m_dir.filePath(QStringLiteral("bitmap1.bmp"));
        QImage small(8, 8, QImage::Format_RGB32);
        small.fill(Qt::green);
        writeBitmap(picture, small);
        const QByteArray earlier = readBytes(picture);
        // At three bytes a pixel this picture takes about 270,000 bytes, so it cannot fit in the
        // two pages left free later.
        QImage large(300, 300, QImage::Format_RGB32);
        large.fill(Qt::red);
        const QString source = m_dir.filePath(QStringLiteral("large.bmp"));
        QVERIFY(large.save(source, "BMP"));

        RecordingPrompts prompts;
        TfrmQuestion editor(run, prompts);
        editor.appendQuestionEntry(QStringLiteral("Вопрос 1"));
        editor.appendQuestionEntry(QStringLiteral("Вопрос 2"));
        run.CurrentQ = 1;
        editor.show();
        prompts.pictureAnswers.push_back(source);
        QTest::mouseClick(control<QPushButton>(editor, "sbImportImage"), Qt::LeftButton);
        QVERIFY(prompts.errors.isEmpty());

        QVERIFY(leaveFreePages(m_folder, 2));
        // The picture is written on leaving the question, so the disk is filled after the import
        // and before this click.
        QTest::mouseClick(control<QPushButton>(editor, "sbNext"), Qt::LeftButton);
        QCOMPARE(prompts.errors,
                 QStringList{QStringLiteral("Cannot create file \"%1\". No space left on device.")
                                 .arg(picture)});
        QCOMPARE(readBytes(picture), earlier);
        QCOMPARE(control<QLabel>(editor, "lblQInfo")->text(), QStringLiteral("Вопрос 1"));
        // The failed write must not move the editor on or tick the question as done, or the author
        // would lose sight of the picture that was not saved.
        QCOMPARE(run.CurrentQ, 1);
        QCOMPARE(control<CheckListBox>(editor, "lbQList")->item(0)->checkState(), Qt::Unchecked);
    }
};

QTEST_MAIN(WindowFaultTest)
#include "windowfault_test.moc"
