/*
 * Checks how failures reach the user: exceptions thrown inside a guarded action, messages raised
 * while a damaged test file is read, and the title taken from a program's file name. The prompts
 * object records messages in lists, so the tests compare those lists with the exact strings
 * expected. Two of the tests are driven by tables: the slot ending in _data fills the rows, and
 * the slot of the same name without the suffix runs once for each row.
 */
#include "model/apperror.h"
#include "model/causes.h"
#include "tests/support/program.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/testfiles.h"
#include "ui/common/guarded.h"
#include "ui/common/prompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

class ErrorHandlingTest : public QObject
{
    Q_OBJECT

private slots:
    void fullStopFollowsTheLastCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "'' is not a valid integer value"
                                << "'' is not a valid integer value.";
        QTest::newRow("digit") << "Unable to write to /t/a1"
                               << "Unable to write to /t/a1.";
        QTest::newRow("cyrillic") << "нет места"
                                  << "нет места.";
        // A closing parenthesis or quote gets no full stop, while the slash further down does, so
        // the rule is not that punctuation as such suppresses it.
        QTest::newRow("parenthesis") << "List index out of bounds (24)"
                                     << "List index out of bounds (24)";
        QTest::newRow("quote") << "Cannot open file \"x\""
                               << "Cannot open file \"x\"";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStopFollowsTheLastCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withFullStop(text), shown);
    }

    void everyFailureEndsInOneBox()
    {
        // One recorder serves all four calls, so the final lists also prove the order of messages
        // and that the last action, which throws nothing, adds none.
        RecordingPrompts prompts;
        runGuarded(prompts, [] {
            throw AppError(AppError::Kind::CannotWrite, QStringLiteral("Unable to write to /t"));
        });
        // OutOfMemory takes another route: its text lands among the plain messages, exactly as
        // thrown and with no full stop added.
        runGuarded(prompts, [] {
            throw AppError(AppError::Kind::OutOfMemory,
                           QStringLiteral("Ошибка создания файла теста"));
        });
        // An exception that is not an AppError is caught as well, and its what() text gets the
        // full stop like an ordinary error.
        runGuarded(prompts, [] { throw std::runtime_error("unexpected"); });
        runGuarded(prompts, [] {});
        QCOMPARE(prompts.errors,
                 (QStringList{"Unable to write to /t.", QStringLiteral("unexpected.")}));
        QCOMPARE(prompts.plainMessages, QStringList{QStringLiteral("Ошибка создания файла теста")});
    }

    // A damaged file is opened through the path box and its questions built; the box shows the
    // exact message, and under it what that means.
    void readingMessagesAreExplained_data()
    {
        const QByteArray sample = readBytes(testDataPath(QStringLiteral("one-question.tsf")));
        QTest::addColumn<QByteArray>("test");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cause");
        QTest::newRow("empty file") << QByteArray() << QByteArray()
                                    << "List index out of bounds (0)" << Causes::testFileTooShort();
        QTest::newRow("header cut short")
            << QByteArray("[test]\r\nname=a\r\n") << QByteArray() << "List index out of bounds (2)"
            << Causes::testFileTooShort();
        // Everything from the first time__ onwards is dropped, so the header is whole and the file
        // ends inside the question.
        QTest::newRow("question cut short")
            << sample.left(sample.indexOf("time__")) << QByteArray()
            << "List index out of bounds (18)" << Causes::testFileTooShort();
        // replace() edits in place, so each damaged row works on its own copy of the sample.
        QTest::newRow("count not a number")
            << QByteArray(sample).replace("qcnt=1", "qcnt=ten") << QByteArray()
            << "'ten' is not a valid integer value." << Causes::testFileNumberInvalid();
        QTest::newRow("time not a number")
            << QByteArray(sample).replace("time__=60", "time__=1m") << QByteArray()
            << "'1m' is not a valid integer value." << Causes::testFileNumberInvalid();
        // Three bytes are fewer than the 14 of a bitmap file header, so reading fails before the
        // content can be judged.
        QTest::newRow("picture shorter than a header")
            << sample << QByteArray("BM\x10") << "Stream read error." << Causes::bitmapTooShort();
        QTest::newRow("picture that is text")
            << sample << QByteArray("not a picture at all, only words")
            << "Bitmap image is not valid." << Causes::bitmapInvalid();
    }

    void readingMessagesAreExplained()
    {
        QFETCH(QByteArray, test);
        QFETCH(QByteArray, picture);
        QFETCH(QString, message);
        QFETCH(QString, cause);
        const QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("damaged.tsf"));
        QVERIFY(writeBytes(path, test));
        // The picture must lie beside the test under the name for question 1; rows without picture
        // bytes write no file.
        if (!picture.isEmpty())
            QVERIFY(writeBytes(QDir(dir.path()).filePath(QStringLiteral("bitmap1.bmp")), picture));
        Program program;
        program.choosePath(path);
        // Damage may show as soon as the path is chosen. Going on then could add a second message
        // and spoil the comparison with a single one.
        if (program.prompts.errors.isEmpty()) {
            // The editor opens only when the questions could be read.
            QTimer::singleShot(0, &program.editor, [&program] { program.editor.reject(); });
            // The reject is already queued at this point, so it can run from the editor's event
            // loop and close it without a user.
            program.clickIn(program.props, "sbNext");
        }
        QCOMPARE(program.prompts.errors, QStringList{message});
        QCOMPARE(program.prompts.causes, QStringList{cause});
    }

    void titleComesFromTheProgramFile()
    {
        // The folder and extension go, the first letter keeps its case and the rest becomes lower
        // case: QUORVEX.bin gives Quorvex, qUorVex gives quorvex.
        QCOMPARE(titleFromProgramFile(QStringLiteral("/usr/bin/quorvex")),
                 QStringLiteral("quorvex"));
        QCOMPARE(titleFromProgramFile(QStringLiteral("/opt/QUORVEX.bin")),
                 QStringLiteral("Quorvex"));
        QCOMPARE(titleFromProgramFile(QStringLiteral("qUorVex")), QStringLiteral("quorvex"));
        // Here the running program is the test itself, so the title is the name of its own
        // executable.
        QCOMPARE(applicationTitle(), QStringLiteral("errorhandling_tests"));
    }
};

QTEST_MAIN(ErrorHandlingTest)
#include "errorhandling_test.moc"
