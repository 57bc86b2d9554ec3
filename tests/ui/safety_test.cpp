// The safety nets around an authoring run: the recovery file of unsaved work and the question
// before a chosen test replaces what the author typed.
#include "authoring/unsavedrun.h"
#include "check/problem.h"
#include "model/test.h"
#include "testfile/statefolder.h"
#include "tests/support/program.h"
#include "tests/support/testfiles.h"
#include "tests/support/uifixtures.h"
#include "ui/Props/recenttests.h"
#include "ui/common/buttonedit.h"
#include "ui/common/lastfolders.h"
#include "ui/common/look.h"
#include "ui/common/qtfiledialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// The fixed time that startProgram's clock returns, so the offer to restore can be compared word
// for word, date included.
const QDateTime Written(QDate(2026, 12, 21), QTime(15, 40));

// The program as start-up makes it: with its recovery file, after the offers of ended runs.
std::unique_ptr<Program> startProgram(std::deque<EndedRunChoice> answers = {})
{
    // The order matters: the answers must be queued before offerEndedRuns, which asks for them,
    // and the clock is set before anything can be recorded. Destroying the returned Program is how
    // the tests end a run.
    auto program = std::make_unique<Program>();
    program->props.setClock([] { return Written; });
    program->prompts.endedRunAnswers = std::move(answers);
    program->props.offerEndedRuns();
    return program;
}

// Counts recovery records only; the .lock marks in the same folder are left out. A folder that
// does not exist gives an empty list.
QStringList unsavedFiles()
{
    return QDir(stateFolder() + QStringLiteral("/unsaved"))
        .entryList({QStringLiteral("*.json")}, QDir::Files);
}

// Takes a test through the whole authoring path, as a user would: path, name, three questions,
// finish in the editor, save. It works in the given program if there is one, otherwise in one of
// its own that is gone on return. The path is returned so callers can name the file and create it
// in one expression.
QString savedTest(const QString &path, const QString &name, Program *in = nullptr)
{
    Program fresh;
    Program &program = in ? *in : fresh;
    program.choosePath(path);
    typeInto(program.field("edName"), name);
    typeInto(program.propsSpin("seQCount"), QStringLiteral("3"));
    program.editQuestions([&] { program.clickIn(program.editor, "sbFinish"); });
    program.clickIn(program.props, "sbSave");
    return path;
}

} // namespace

class SafetyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the recovery files and user settings apart from m_dir's test files, so init can wipe
    // the state without touching saved tests.
    QTemporaryDir m_state;

private slots:
    void initTestCase()
    {
        // Both redirections come before any program is made, so that the tests keep their state
        // and settings in the temporary folder rather than the user's own.
        qputenv("XDG_STATE_HOME", m_state.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_state.path());
        Look::applyToApplication(*qApp);
    }

    // Qt Test runs this before each test function and each data row, so every count of recovery
    // files or offers starts from zero.
    void init() { QDir(stateFolder()).removeRecursively(); }

    void unsavedQuestionsComeBackReadyToSave()
    {
        const QString path = m_dir.filePath(QStringLiteral("restored.tsf"));
        {
            // The inner scope stands for the ended run: leaving it destroys the program with its
            // work unsaved.
            auto ended = startProgram();
            typeInto(ended->field("edName"), QStringLiteral("Алгебра"));
            ended->at<ButtonEdit>(ended->props, "cePath")->setText(path);
            ended->editQuestions([&] {
                ended->questionText()->setPlainText(QStringLiteral("Сколько будет 2 + 2?"));
                typeInto(ended->answer(1), QStringLiteral("4"));
                // Moving on stores question 1. The text typed into question 2 afterwards is not
                // followed by such a step.
                ended->clickIn(ended->editor, "sbNext");
                // The window closes with question 2 on screen, never stored.
                ended->questionText()->setPlainText(QStringLiteral("Потерянный"));
            });
            QCOMPARE(unsavedFiles().size(), 1);
        }
        auto program = startProgram({EndedRunChoice::Restore});
        // The offer names the test by its typed name and gives the time from the fixed clock.
        QCOMPARE(program->prompts.endedRunOffers,
                 QStringList{QStringLiteral(
                     "Восстановить несохранённый тест «Алгебра» от 21.12.2026 15:40?")});
        QCOMPARE(program->field("edName")->text(), QStringLiteral("Алгебра"));
        // The restored run can be saved without going through the editor again. isVisibleTo is
        // used because the window itself is not shown here; it tells whether the button would
        // appear if it were.
        QVERIFY(program->at<QPushButton>(program->props, "sbSave")->isVisibleTo(&program->props));
        // The path is fixed once questions exist, and restoring them restores that state too.
        QVERIFY(!program->at<ButtonEdit>(program->props, "cePath")->isEnabled());
        QCOMPARE(program->test.question(1).QText, QStringLiteral("Сколько будет 2 + 2?"));
        QCOMPARE(program->test.question(1).Answers[0], QStringLiteral("4"));
        // Question 2 has its default text: "Потерянный" was never stored, so it was not recorded
        // either.
        QCOMPARE(program->test.question(2).QText, QStringLiteral("Вопрос 2"));

        program->clickIn(program->props, "sbSave");
        QVERIFY(program->prompts.errors.isEmpty());
        // The escaped bytes are "Сколько" in Windows-1251, one byte per letter, which shows the
        // encoding the saved file uses.
        QVERIFY(readBytes(path).contains("qtext_=\xd1\xea\xee\xeb\xfc\xea\xee"));
        // A successful save leaves nothing to recover, so the record goes.
        QVERIFY(unsavedFiles().isEmpty());
    }

    // A table built or imported over a scrambled file no longer names the file, so the record
    // keeps that it was opened scrambled, and the check still warns of the plain save.
    void aTestOpenedScrambledIsWarnedOfAfterRestoring_data()
    {
        // True builds the question table by finishing the editor; false leaves the run with only
        // its typed name changed. The warning must survive in both.
        QTest::addColumn<bool>("tableBuilt");
        QTest::newRow("questions edited") << true;
        QTest::newRow("only the header typed") << false;
    }

    void aTestOpenedScrambledIsWarnedOfAfterRestoring()
    {
        QFETCH(bool, tableBuilt);
        const QString path = m_dir.filePath(QStringLiteral("scrambled.tsf"));
        // Works on a copy, so the shared test data stays as it is.
        QVERIFY(writeBytes(path,
                           readBytes(testDataPath(QStringLiteral("one-question-scrambled.tsf")))));
        {
            auto ended = startProgram();
            ended->choosePath(path);
            typeInto(ended->field("edName"), QStringLiteral("Зашифрованный"));
            if (tableBuilt)
                ended->editQuestions([&] { ended->clickIn(ended->editor, "sbFinish"); });
            // Confirms that a record was written before the run ends; without one the next start
            // would have nothing to restore.
            QCOMPARE(unsavedFiles().size(), 1);
        }
        auto program = startProgram({EndedRunChoice::Restore});
        QCOMPARE(program->field("edName")->text(), QStringLiteral("Зашифрованный"));
        program->at<QAction>(program->props, "actCheckTest")->trigger();
        QCOMPARE(program->prompts.checkReports.size(), std::size_t(1));
        QStringList shown;
        // Problems are compared as the lines shown to the author, and a failure prints the whole
        // report.
        for (const Problem &problem : program->prompts.checkReports.front())
            shown.append(problemLine(problem));
        QVERIFY2(shown.contains(
                     QStringLiteral("тест был открыт зашифрованным и будет сохранён открытым")),
                 qPrintable(shown.join(u'\n')));
        QVERIFY(program->prompts.errors.isEmpty());
    }

    // Records written before the scrambled mark was kept restore as they did.
    void aRecordOfAnEarlierVersionIsStillRestored()
    {
        // init has removed the state folder, so it must be made before a record can be placed by
        // hand.
        QVERIFY(QDir().mkpath(stateFolder() + QStringLiteral("/unsaved")));
        // The record has no entry for the scrambled mark. Reading it must take the absence as "not
        // scrambled", which the last check of this case confirms through openedScrambled().
        QVERIFY(writeBytes(
            QDir(stateFolder()).filePath(QStringLiteral("unsaved/run-3-3.json")),
            "{\"format\":\"quorvex-unsaved-1\",\"written\":\"2026-12-21T12:40:00.000Z\","
            "\"header\":{\"name\":\"Прежний\",\"questionCount\":\"1\"},\"table\":\"built\","
            "\"questions\":[{\"index\":1,\"answerCount\":2,\"key\":\"1\",\"text\":\"Да?\","
            "\"answers\":[\"да\",\"нет\"],\"picture\":false,\"seconds\":30}]}"));
        auto program = startProgram({EndedRunChoice::Restore});
        // Only the number of offers is compared, so the result does not depend on the time zone in
        // which the record's UTC time would be shown.
        QCOMPARE(program->prompts.endedRunOffers.size(), 1);
        QCOMPARE(program->field("edName")->text(), QStringLiteral("Прежний"));
        QCOMPARE(program->test.question(1).QText, QStringLiteral("Да?"));
        QVERIFY(!program->run.openedScrambled());
    }

    void eachAnswerToTheOfferKeepsOrDropsTheFile_data()
    {
        // The second run types something of its own before the files are counted. Later leaves the
        // first record beside the new one, giving 2 files and then 2 offers. Remove deletes the
        // first, leaving 1. Restore carries on with the first run's work, so there is still 1.
        QTest::addColumn<EndedRunChoice>("answer");
        QTest::addColumn<int>("filesAfterTheNextRunTyped");
        QTest::addColumn<int>("offersAtTheStartAfter");
        QTest::newRow("Позже keeps it beside the new run's") << EndedRunChoice::Later << 2 << 2;
        QTest::newRow("Удалить drops it for good") << EndedRunChoice::Remove << 1 << 1;
        QTest::newRow("Восстановить goes on in it") << EndedRunChoice::Restore << 1 << 1;
    }

    void eachAnswerToTheOfferKeepsOrDropsTheFile()
    {
        QFETCH(EndedRunChoice, answer);
        QFETCH(int, filesAfterTheNextRunTyped);
        QFETCH(int, offersAtTheStartAfter);
        // The temporary program lives until the end of this statement, so the first run types a
        // name, ends unsaved and leaves one record.
        typeInto(startProgram()->field("edName"), QStringLiteral("Первый"));
        {
            auto next = startProgram({answer});
            QCOMPARE(next->prompts.endedRunOffers.size(), 1);
            typeInto(next->field("edDisc"), QStringLiteral("История"));
            QCOMPARE(unsavedFiles().size(), filesAfterTheNextRunTyped);
        }
        // This third start comes after the second run has ended, so its record is on offer too.
        QCOMPARE(startProgram()->prompts.endedRunOffers.size(), offersAtTheStartAfter);
    }

    void aRunStillGoingOnIsNotOffered()
    {
        // Kept alive to the end of the case; its mark is what keeps its record from being offered
        // to the other starts.
        auto running = startProgram();
        typeInto(running->field("edName"), QStringLiteral("Идёт"));
        QVERIFY(startProgram()->prompts.endedRunOffers.isEmpty());
        // A record whose table value is not recognised is passed over without an offer.
        QVERIFY(writeBytes(QDir(stateFolder()).filePath(QStringLiteral("unsaved/run-1-1.json")),
                           "{\"format\": \"quorvex-unsaved-1\", \"table\": \"sideways\"}"));
        QVERIFY(startProgram()->prompts.endedRunOffers.isEmpty());

        // A run killed with nothing unsaved left only its mark; the next start clears it.
        const QString mark = QDir(stateFolder()).filePath(QStringLiteral("unsaved/run-2-2.lock"));
        QVERIFY(writeBytes(mark, {}));
        // The program made here is destroyed at once, so its own mark must not add to the count
        // below.
        startProgram();
        QVERIFY(!QFileInfo::exists(mark));
        // The running program's mark stays.
        QCOMPARE(QDir(stateFolder() + QStringLiteral("/unsaved"))
                     .entryList({QStringLiteral("*.lock")}, QDir::Files)
                     .size(),
                 1);
    }

    void onlyWhatDiffersFromAFileIsKept()
    {
        const QString path =
            savedTest(m_dir.filePath(QStringLiteral("kept.tsf")), QStringLiteral("Сохранённый"));
        // The program that saved the file is already gone, so this run begins from the file alone.
        auto program = startProgram();
        program->choosePath(path);
        QCOMPARE(program->field("edName")->text(), QStringLiteral("Сохранённый"));
        QVERIFY(unsavedFiles().isEmpty());
        // The record depends on a comparison with the opened file, not on whether anything was
        // ever typed: "Пять" differs and creates it, while typing back the file's "Отлично"
        // removes it.
        typeInto(program->field("edRes5"), QStringLiteral("Пять"));
        QCOMPARE(unsavedFiles().size(), 1);
        typeInto(program->field("edRes5"), QStringLiteral("Отлично"));
        QVERIFY(unsavedFiles().isEmpty());
    }

    void choosingATestAsksBeforeReplacingWhatWasTyped_data()
    {
        // A null typedName means that nothing is typed. The files hold 3 questions, as savedTest
        // makes them, and an untouched new run has 10, so questionsAfter tells which source the
        // questions came from.
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QString>("pathAfter");
        QTest::addColumn<int>("questionsAfter");
        QTest::newRow("nothing typed: opened at once")
            << QString() << false << false << QStringLiteral("Другой") << "other.tsf" << 3;
        QTest::newRow("typed, Открыть") << QStringLiteral("Мой") << true << true
                                        << QStringLiteral("Другой") << "other.tsf" << 3;
        QTest::newRow("typed, Отмена changes nothing")
            << QStringLiteral("Мой") << false << true << QStringLiteral("Мой") << "mine.tsf" << 10;
    }

    void choosingATestAsksBeforeReplacingWhatWasTyped()
    {
        QFETCH(QString, typedName);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(QString, nameAfter);
        QFETCH(QString, pathAfter);
        QFETCH(int, questionsAfter);
        const QString other =
            savedTest(m_dir.filePath(QStringLiteral("other.tsf")), QStringLiteral("Другой"));
        Program program;
        // Given without an extension; the declined row expects the field to read "mine.tsf".
        program.choosePath(m_dir.filePath(QStringLiteral("mine")));
        if (!typedName.isNull())
            typeInto(program.field("edName"), typedName);
        // Queued in every row, even where no question is expected; the comparison of
        // prompts.questions shows whether it was asked.
        program.prompts.confirmAnswers.push_back(answer);
        program.choosePath(other);

        const QStringList expectedQuestions{
            QStringLiteral("Открыть тест «other.tsf»? Введённые данные будут заменены.")};
        QCOMPARE(program.prompts.questions, asked ? expectedQuestions : QStringList());
        QCOMPARE(program.field("edName")->text(), nameAfter);
        QCOMPARE(program.at<ButtonEdit>(program.props, "cePath")->text(),
                 m_dir.filePath(pathAfter));
        // Declined, the run's questions still come from where they did: defaults, not the file.
        program.editQuestions([&] { program.clickIn(program.editor, "sbFinish"); });
        // Finishing the editor builds the table first, so the count reflects where the run now
        // takes its questions from: 3 from the file or 10 by default.
        QCOMPARE(program.test.Questions.size(), std::size_t(questionsAfter));
    }

    void aTestOpenedUntouchedIsReplacedWithoutAQuestion()
    {
        const QString first =
            savedTest(m_dir.filePath(QStringLiteral("first.tsf")), QStringLiteral("Первый"));
        const QString second =
            savedTest(m_dir.filePath(QStringLiteral("second.tsf")), QStringLiteral("Второй"));
        // Nothing is typed between the two choices, so replacing the first test loses no work and
        // no question is put. Compare the case above, where a typed name is enough to bring it up.
        Program program;
        program.choosePath(first);
        program.choosePath(second);
        QVERIFY(program.prompts.questions.isEmpty());
        QCOMPARE(program.field("edName")->text(), QStringLiteral("Второй"));
    }

    void afterTheSaveTheHeaderIsReadOnlyAndSaysWhere()
    {
        const QString path = m_dir.filePath(QStringLiteral("over.tsf"));
        Program program;
        // Starting a new test is possible only once this one is saved; the last line of the case
        // finds the same action enabled.
        QVERIFY(!program.at<QAction>(program.props, "actNewTest")->isEnabled());
        program.choosePath(path);
        program.editQuestions([&] { program.clickIn(program.editor, "sbFinish"); });
        program.clickIn(program.props, "sbSave");
        QVERIFY(program.prompts.errors.isEmpty());

        auto *status = program.at<QLabel>(program.props, "lblQInfo");
        // The tooltip carries the full path, while the label is checked only for its beginning and
        // for fitting its width, so a long path may be shortened there.
        QCOMPARE(status->toolTip(), QStringLiteral("Тест сохранён: ") + path);
        QVERIFY(status->text().startsWith(QStringLiteral("Тест сохранён: ")));
        QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->width());
        typeInto(program.field("edName"), QStringLiteral("Потеряется"));
        // No name was typed before the save, so the field still holds the default; the text typed
        // after it did not get in.
        QCOMPARE(program.field("edName")->text(), QStringLiteral("Новый тест"));
        QVERIFY(program.at<QPlainTextEdit>(program.props, "meDescription")->isReadOnly());
        QVERIFY(program.propsSpin("seMax2")->isReadOnly());
        QVERIFY(!program.at<QCheckBox>(program.props, "cbCrypt")->isEnabled());
        QVERIFY(program.at<QAction>(program.props, "actNewTest")->isEnabled());
    }

    void aFreshRunIsANewInstanceAndThisOneCloses_data()
    {
        // chosen is the path picked in the open dialog, null when cancelled. startedWith is what
        // the new instance receives: the path follows "--", the usual mark that no more options
        // come. This window closes only if the instance did start.
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("instanceStarts");
        QTest::addColumn<QStringList>("startedWith");
        QTest::addColumn<bool>("closed");
        const QString other = QStringLiteral("/тесты/-другой.tsf");
        QTest::newRow("Новый тест")
            << QByteArray("actNewTest") << QString() << true << QStringList() << true;
        QTest::newRow("Открыть другой тест…") << QByteArray("actOpenOtherTest") << other << true
                                              << QStringList{QStringLiteral("--"), other} << true;
        QTest::newRow("Открыть другой тест…, cancelled")
            << QByteArray("actOpenOtherTest") << QString() << true << QStringList() << false;
        QTest::newRow("the instance does not start")
            << QByteArray("actNewTest") << QString() << false << QStringList() << false;
    }

    void aFreshRunIsANewInstanceAndThisOneCloses()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, chosen);
        QFETCH(bool, instanceStarts);
        QFETCH(QStringList, startedWith);
        QFETCH(bool, closed);
        Program program;
        // The run is saved first because these actions belong to a finished one; actNewTest is
        // disabled before the save.
        program.choosePath(m_dir.filePath(QStringLiteral("fresh.tsf")));
        program.editQuestions([&] { program.clickIn(program.editor, "sbFinish"); });
        program.clickIn(program.props, "sbSave");
        // Shown so that isVisible can tell afterwards whether the window closed.
        program.props.show();
        QList<QStringList> started;
        // Records the arguments instead of launching a process and reports success or failure as
        // the row demands.
        program.props.setStartInstance([&](const QStringList &arguments) {
            started.append(arguments);
            return instanceStarts;
        });
        program.prompts.openTestAnswers.push_back(chosen);
        program.at<QAction>(program.props, action.constData())->trigger();

        // A start is attempted for a new test, or when a path was picked. In the last row it is
        // attempted and fails, so one call is recorded, one error is shown and the window stays
        // open.
        const bool asked = action == "actNewTest" || !chosen.isNull();
        QCOMPARE(started, asked ? QList<QStringList>{startedWith} : QList<QStringList>());
        QCOMPARE(!program.props.isVisible(), closed);
        QCOMPARE(program.prompts.errors.size(), qsizetype(asked && !instanceStarts ? 1 : 0));
    }

    void aFileDroppedOnAFieldOpensWhileTextGoesIn_data()
    {
        // disciplineAfter is empty in the first row because the dropped test was saved without a
        // discipline, which replaces "Химия". In the second the drop is refused and the field
        // keeps its text; in the third the dropped word is added to it.
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("tableBuilt");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("disciplineAfter");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a file opens") << true << false << true << QString() << true;
        QTest::newRow("a file is refused once the path is fixed")
            << true << true << false << QStringLiteral("Химия") << false;
        QTest::newRow("text goes into the field")
            << false << false << true << QStringLiteral("ХимияИстория") << false;
    }

    void aFileDroppedOnAFieldOpensWhileTextGoesIn()
    {
        QFETCH(bool, file);
        QFETCH(bool, tableBuilt);
        QFETCH(bool, accepted);
        QFETCH(QString, disciplineAfter);
        QFETCH(bool, opened);
        const QString path =
            savedTest(m_dir.filePath(QStringLiteral("dropped.tsf")), QStringLiteral("Брошенный"));
        Program program;
        // The window is shown before the field's width and height are used to place the drop.
        program.props.show();
        QLineEdit *discipline = program.field("edDisc");
        typeInto(discipline, QStringLiteral("Химия"));
        program.prompts.confirmAnswers.push_back(true); // "Открыть" over what was typed
        // Building the table fixes the path, after which a file can no longer be opened in this
        // run.
        if (tableBuilt)
            program.editQuestions([&] { program.clickIn(program.editor, "sbFinish"); });

        QMimeData data;
        const QUrl url = QUrl::fromLocalFile(path);
        // A dragged file carries its address as text too, so a field that treated it as plain text
        // would insert the address instead of opening the test.
        if (file)
            data.setUrls({url});
        data.setText(file ? url.toString() : QStringLiteral("История"));
        // Just inside the right edge, past the last letter, so dropped text lands at the end:
        // "Химия" becomes "ХимияИстория".
        const QPoint end(discipline->width() - 2, discipline->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(discipline, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // A drop follows only an accepted enter, as in a real drag.
        if (accepted) {
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(discipline, &drop);
        }
        QCOMPARE(discipline->text(), disciplineAfter);
        // Compares two truths: whether the name is now the dropped test's, and whether this row
        // expects it to be.
        QCOMPARE(program.field("edName")->text() == QStringLiteral("Брошенный"), opened);
        QVERIFY(program.prompts.errors.isEmpty());
    }

    void recentTestsAreTheLastEightOpenedOrSaved()
    {
        // A settings file of its own, so the list starts empty.
        QSettings settings(m_dir.filePath(QStringLiteral("recent.ini")), QSettings::IniFormat);
        RecentTests recent(settings);
        QStringList saved;
        // Nine saves for a list of eight. saved is kept newest first, r9 to r1, so the expected
        // list runs from r9 to r2 and r1 has dropped out. Each round has its own Program, and
        // recent is what they share.
        for (int n = 1; n <= 9; ++n) {
            Program program;
            program.props.setRecentTests(recent);
            saved.prepend(savedTest(m_dir.filePath(QStringLiteral("r%1.tsf").arg(n)),
                                    QStringLiteral("Тест %1").arg(n), &program));
        }
        QCOMPARE(recent.paths(), saved.mid(0, RecentTests::Kept));

        Program program;
        program.props.setRecentTests(recent);
        program.choosePath(saved.at(3)); // opened again: first, and not twice
        // Index 3 is r6. Reopening moves it to the front, so the list begins r6, r9, r8, with its
        // length unchanged.
        QCOMPARE(recent.paths().first(), saved.at(3));
        QCOMPARE(recent.paths().count(saved.at(3)), 1);
        QCOMPARE(recent.paths().size(), RecentTests::Kept);

        auto *menu = program.at<QMenu>(program.props, "menuRecentTests");
        // The menu brings its entries up to date on this signal. It is never popped up here, so
        // the signal is emitted by hand before each look at the entries.
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), RecentTests::Kept);
        // The second entry is now r9, numbered with a mnemonic digit.
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("&2 ") + saved.first());
        typeInto(program.field("edDisc"), QStringLiteral("Набрано"));
        // The discipline typed just above would be lost, so opening from the menu asks first, and
        // this answer accepts.
        program.prompts.confirmAnswers.push_back(true);
        menu->actions().at(1)->trigger();
        QCOMPARE(program.field("edName")->text(), QStringLiteral("Тест 9"));

        // Once the run is over, an entry starts a fresh run with it.
        program.editQuestions([&] { program.clickIn(program.editor, "sbFinish"); });
        emit menu->aboutToShow();
        // Between building the questions and saving them, the run can neither open another test
        // nor give way to a new one, so the entries are disabled.
        QVERIFY(!menu->actions().at(1)->isEnabled());
        program.clickIn(program.props, "sbSave");
        QList<QStringList> started;
        program.props.setStartInstance([&](const QStringList &arguments) {
            started.append(arguments);
            return true;
        });
        emit menu->aboutToShow();
        menu->actions().at(1)->trigger();
        // r9 was opened and saved last, so the second entry is r6. It is passed to a new instance
        // after "--", and exactly one start is expected.
        const QList<QStringList> expected{{QStringLiteral("--"), recent.paths().at(1)}};
        QCOMPARE(started, expected);
    }

    void eachDialogStartsInTheFolderItWasLastLeftIn()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("pdf")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("tests")));
        const QString tests = m_dir.filePath(QStringLiteral("tests"));
        const QString chosen =
            savedTest(QDir(tests).filePath(QStringLiteral("t.tsf")), QStringLiteral("Выбранный"));
        // The remembered folder is the one holding the given file. The PDF itself does not exist;
        // only its folder was made above.
        rememberDialogFolder(QStringLiteral("Сохранить в PDF"),
                             m_dir.filePath(QStringLiteral("pdf/старый.pdf")));

        const auto open =
            makeQtFileDialog(nullptr, QStringLiteral("Открыть тест"), QFileDialog::AcceptOpen);
        // The zero timer fires once chosenPath below runs the dialog's event loop, so the choice
        // is made while the dialog is open.
        QTimer::singleShot(0, open.get(), [&] {
            open->selectFile(chosen);
            // QFileDialog declares accept as protected, while in QDialog it is public; the call is
            // virtual and still reaches the file dialog's version.
            static_cast<QDialog *>(open.get())->accept(); // as "Открыть" does
        });
        // Starts in a folder other than the chosen file's, so the folder remembered afterwards
        // must come from the choice.
        open->setDirectory(m_dir.path());
        QCOMPARE(chosenPath(*open), std::optional<QString>(chosen));

        // With nothing given, the dialog starts in the remembered folder. A bare file name is put
        // into that folder: "Физика.pdf" becomes "pdf/Физика.pdf". A name that already has a
        // folder stays as it is, and so does a bare name under a title with no remembered folder.
        const struct
        {
            QString title;
            QString given;
            QString start;
        } cases[] = {
            {QStringLiteral("Открыть тест"), {}, tests},
            {QStringLiteral("Сохранить в PDF"), QStringLiteral("Физика.pdf"),
             m_dir.filePath(QStringLiteral("pdf/Физика.pdf"))},
            {QStringLiteral("Сохранить в PDF"), m_dir.filePath(QStringLiteral("x/y.pdf")),
             m_dir.filePath(QStringLiteral("x/y.pdf"))},
            {QStringLiteral("Импорт вопросов"), QStringLiteral("a.gift"), QStringLiteral("a.gift")},
        };
        for (const auto &c : cases)
            QCOMPARE(dialogStart(c.title, c.given), c.start);
    }

    void aFeatureFileThatCannotBeWrittenIsToldInRussian()
    {
        Program program;
        // The folder "нет" is never created, so the file cannot be opened for writing.
        const QString nowhere = m_dir.filePath(QStringLiteral("нет/вопросы.gift"));
        program.prompts.exportAnswers.push_back(ExportTarget{nowhere, ExportFormat::Gift});
        program.at<QAction>(program.props, "actExportQuestions")->trigger();
        // The message names the full path, while the reason is recorded separately in causes, also
        // in Russian.
        QCOMPARE(program.prompts.errors,
                 QStringList{QStringLiteral("Не удалось записать файл «%1».").arg(nowhere)});
        QCOMPARE(program.prompts.causes, QStringList{QStringLiteral("Папка не существует")});
    }
};

QTEST_MAIN(SafetyTest)
#include "safety_test.moc"
