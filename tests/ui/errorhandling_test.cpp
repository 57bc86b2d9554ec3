#include "model/apperror.h"
#include "tests/support/recordingprompts.h"
#include "ui/common/guarded.h"
#include "ui/common/prompts.h"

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
        RecordingPrompts prompts;
        runGuarded(prompts, [] { throw AppError(QStringLiteral("Unable to write to /t")); });
        runGuarded(prompts, [] {
            throw AppError(QStringLiteral("Ошибка создания файла теста"), AppError::Box::Plain);
        });
        runGuarded(prompts, [] { throw std::runtime_error("unexpected"); });
        runGuarded(prompts, [] {});
        QCOMPARE(prompts.errors,
                 (QStringList{"Unable to write to /t.", QStringLiteral("unexpected.")}));
        QCOMPARE(prompts.plainMessages, QStringList{QStringLiteral("Ошибка создания файла теста")});
    }

    void titleComesFromTheProgramFile()
    {
        QCOMPARE(titleFromProgramFile(QStringLiteral("/usr/bin/quorvex")),
                 QStringLiteral("quorvex"));
        QCOMPARE(titleFromProgramFile(QStringLiteral("/opt/QUORVEX.bin")),
                 QStringLiteral("Quorvex"));
        QCOMPARE(titleFromProgramFile(QStringLiteral("qUorVex")), QStringLiteral("quorvex"));
        QCOMPARE(applicationTitle(), QStringLiteral("errorhandling_tests"));
    }
};

QTEST_MAIN(ErrorHandlingTest)
#include "errorhandling_test.moc"
