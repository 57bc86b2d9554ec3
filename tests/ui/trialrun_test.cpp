// Файл → "Пробный запуск": the test as the author has it on screen, played in the test-taking
// window, leaving the test and the disk as they were unless the attempt is kept.
#include "attempt/attemptfile.h"
#include "model/answerkey.h"
#include "take/questionpage.h"
#include "take/takewindow.h"
#include "testfile/writer.h"
#include "tests/support/program.h"
#include "tests/support/testbuilders.h"
#include "tests/take/takefixtures.h"
#include "ui/TrialRun/trialruncommand.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <functional>

namespace {

// The main window with the trial run playing by a clock and answers the test controls.
struct Author
{
    Program program;
    ManualClock clock;
    // A fixed seed, so whatever the run shuffles comes out the same every time.
    QRandomGenerator random{7};
    RecordingTakePrompts takePrompts;

    Author()
    {
        // Has to come before the first trial, so that the run takes its time, its random numbers
        // and its answers to prompts from this struct and no real message box holds up the test.
        program.props.findChild<TrialRunCommand *>()->setPlayer(clock, random, takePrompts);
        program.props.show();
    }

    QAction *trialRun() { return program.at<QAction>(program.props, "actTrialRun"); }

    // Whether the command is offered when the author opens the Файл menu now.
    bool offered()
    {
        auto *file = program.at<QMenu>(program.props, "menuFile");
        // Opening the menu makes QMenu emit aboutToShow, so a handler that refreshes the action
        // there has run before its state is read. Unlike exec, popup returns at once and the test
        // goes on.
        file->popup(QPoint());
        const bool enabled = trialRun()->isEnabled();
        file->hide();
        return enabled;
    }

    // Opens the trial as the author would and fills in the sign-in fields; Return in the class
    // field then starts the questions. The result is null when the command is not offered or no
    // window appeared, so callers check it before use. The window is a child of the main window
    // and is not the caller's to delete.
    TakeWindow *start()
    {
        if (!offered())
            return nullptr;
        trialRun()->trigger();
        auto *window = program.props.findChild<TakeWindow *>();
        if (!window)
            return nullptr;
        typeInto(control<QLineEdit>(*window, "edSurname"), QStringLiteral("Автор"));
        typeInto(control<QLineEdit>(*window, "edClass"), QStringLiteral("-"));
        QTest::keyClick(control<QLineEdit>(*window, "edClass"), Qt::Key_Return);
        return window;
    }

    // Marks exactly the correct answers of each question while right says so, else a wrong one.
    static void answerAll(TakeWindow &window, const std::function<bool(qint32 position)> &right)
    {
        // Each pass answers one question, and the Return at its end moves the run on. Without that
        // key the loop would never finish.
        while (!window.run()->isOver()) {
            const AttemptRun &run = *window.run();
            const bool wanted = right(run.position());
            auto *page = window.findChild<QuestionPage *>();
            // Places count from 1 because the number itself is typed, while answerOrder counts
            // from 0. With an order of 3, 1, 2, typing 1 marks answer 3 of the question.
            for (std::size_t place = 1; place <= run.answerOrder().size(); ++place) {
                // One comparison serves both cases: when a right answer is wanted it picks the
                // correct answers, otherwise the incorrect ones.
                if (isMarkedCorrect(run.question().ARight, run.answerOrder()[place - 1]) ==
                    wanted) {
                    QTest::sendKeyEvent(QTest::Click, page, Qt::Key_unknown, QString::number(place),
                                        Qt::NoModifier);
                    // A single incorrect answer is enough to fail the question. For a right answer
                    // the loop must go on, since a question can have several correct answers and
                    // all of them have to be marked.
                    if (!wanted)
                        break;
                }
            }
            QTest::keyClick(page, Qt::Key_Return);
        }
    }
};

} // namespace

class TrialRunTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void offeredAsSoonAsTheHeaderIsValid()
    {
        // The edits set text rather than values, so the fields can also hold nothing or a lone
        // minus. The count is tried on both sides of its limits: 200 is accepted, 0 and 201 are
        // refused. Doubtful grade bounds only warn and leave the command offered, while text the
        // file cannot hold withdraws it.
        const struct
        {
            const char *what;
            std::function<void(Program &)> edit;
            bool offered;
        } cases[] = {
            {"the new test's header", [](Program &) {}, true},
            {"a count of 200", [](Program &p) { p.propsSpin("seQCount")->setText("200"); }, true},
            {"a count of 0", [](Program &p) { p.propsSpin("seQCount")->setText("0"); }, false},
            {"a count of 201", [](Program &p) { p.propsSpin("seQCount")->setText("201"); }, false},
            {"no count", [](Program &p) { p.propsSpin("seQCount")->setText({}); }, false},
            {"a bound that is no number", [](Program &p) { p.propsSpin("seMax3")->setText("-"); },
             false},
            {"an empty grade, a warning", [](Program &p) { p.propsSpin("seMax3")->setText("1"); },
             true},
            {"a reversed grade, a warning", [](Program &p) { p.propsSpin("seMax4")->setText("0"); },
             true},
            {"a name the file cannot hold",
             [](Program &p) { p.field("edName")->setText(QStringLiteral("Тест 中")); }, false},
            {"a password the file cannot hold",
             [](Program &p) { p.field("edPass")->setText(QStringLiteral("ключ 中")); }, false},
            {"a grade name the file cannot hold",
             [](Program &p) { p.field("edRes5")->setText(QStringLiteral("Отлично 中")); }, false},
        };
        for (const auto &c : cases) {
            // A new program for every case, so one edit cannot decide the outcome of the next. The
            // text in what names the case that failed.
            Author author;
            c.edit(author.program);
            QVERIFY2(author.offered() == c.offered, c.what);
        }

        // The question table need not be built; once built, the command stays.
        Author author;
        // Clearing the count withdraws the command and a valid count brings it back within the
        // same program, so the state follows the header and is not fixed at the first opening of
        // the menu.
        author.program.propsSpin("seQCount")->setText({});
        QVERIFY(!author.offered());
        author.program.propsSpin("seQCount")->setText("3");
        QVERIFY(author.offered());
        author.program.editQuestions(
            [&] { author.program.clickIn(author.program.editor, "sbFinish"); });
        QVERIFY(author.offered());
    }

    void playsTheHeaderOnScreenAndTheFilesQuestionsWritingNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("Открытый.tsf"));
        TTest file = freshTest(3, path);
        // Keeps the questions in file order, so the first one on screen can be compared with
        // question 1 and the one failed at position 2 is question 2.
        file.ByOrder = true;
        for (qint32 n = 1; n <= 3; ++n)
            file.question(n).QText = QStringLiteral("Вопрос из файла %1").arg(n);
        SaveTestFile(file);
        // Taken before the program opens the file, to show afterwards that the trial did not write
        // to it.
        const QByteArray bytes = readBytes(path);

        Author author;
        author.program.choosePath(path);
        // The name and password on screen now differ from those in the file. The window title
        // shows which name the trial took.
        author.program.field("edName")->setText(QStringLiteral("Как на экране"));
        author.program.field("edPass")->setText(QStringLiteral("секрет"));
        // One prepared answer, to decline keeping the attempt. The list being empty at the end
        // proves that the question was asked.
        author.takePrompts.keepAnswers = {false};
        TakeWindow *window = author.start();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Пробный запуск — Как на экране"));
        QVERIFY(window->isWindow());
        // The author's edits wait until the trial is over.
        QCOMPARE(QApplication::activeModalWidget(), window);
        // No password was asked: the first question is already on screen.
        QCOMPARE(control<QLabel>(*window, "lblNumber")->text(), QStringLiteral("Вопрос 1 из 3"));
        QCOMPARE(control<QLabel>(*window, "lblQText")->text(), QStringLiteral("Вопрос из файла 1"));
        // Only position 2 is answered wrongly, which gives the score of 2 out of 3 and puts
        // question 2 in the review text.
        Author::answerAll(*window, [](qint32 position) { return position != 2; });
        QCOMPARE(control<QLabel>(*window, "lblScore")->text(),
                 QStringLiteral("Верных ответов: 2 из 3"));
        QVERIFY(control<QPlainTextEdit>(*window, "teReview")
                    ->toPlainText()
                    .contains(QStringLiteral("Вопрос из файла 2")));
        QVERIFY(author.takePrompts.keepAnswers.empty());
        QVERIFY(author.takePrompts.shown.isEmpty());

        // Nothing of the run, the file or the folder beside it changed.
        QVERIFY(!author.program.run.questionsReady());
        const TTest &test = author.program.test;
        QVERIFY(test.Questions.empty());
        QVERIFY(test.TestName != QStringLiteral("Как на экране"));
        QCOMPARE(readBytes(path), bytes);
        // Declining must not leave even an empty results folder behind.
        QVERIFY(!QDir(defaultResultsFolder(path)).exists());
        QVERIFY(author.program.prompts.errors.isEmpty());
    }

    void playsTheBuiltTableAndKeepsTheAttemptWhenAsked()
    {
        const QString path = m_dir.filePath(QStringLiteral("Новый.tsf"));
        Author author;
        author.program.choosePath(path);
        author.program.propsSpin("seQCount")->setText("2");
        // Keeps the table's order, so the edited first question is the first one shown.
        author.program.at<QCheckBox>(author.program.props, "cbOrder")->setChecked(true);
        author.program.editQuestions([&] {
            typeInto(author.program.questionText(), QStringLiteral("Правка автора"));
            author.program.clickIn(author.program.editor, "sbFinish");
        });

        author.takePrompts.keepAnswers = {true};
        TakeWindow *window = author.start();
        QVERIFY(window);
        QCOMPARE(control<QLabel>(*window, "lblQText")->text(), QStringLiteral("Правка автора"));
        Author::answerAll(*window, [](qint32) { return true; });
        QVERIFY(author.takePrompts.shown.isEmpty());

        // The kept attempt is a preview of the very file that saving gives.
        const QStringList kept = attemptFilesIn(defaultResultsFolder(path));
        QCOMPARE(kept.size(), 1);
        const Attempt attempt = *readAttemptFile(kept.first()).attempt;
        QCOMPARE(attempt.source, AttemptSource::Preview);
        QCOMPARE(attempt.state, AttemptState::Finished);
        QCOMPARE(attempt.correctCount, 2);
        QCOMPARE(attempt.test.file, QStringLiteral("Новый.tsf"));
        // The order of these steps is the point. No file exists when the attempt is kept, so its
        // hash was worked out from the test in memory. Saving without further edits must then
        // produce bytes with the same hash.
        QVERIFY(!QFile::exists(path));
        author.program.clickIn(author.program.props, "sbSave");
        QVERIFY(author.program.prompts.errors.isEmpty());
        QCOMPARE(attempt.test.sha256, testFileSha256(readBytes(path)));
    }

    void aTestWithNoNameYetOffersNoKeeping()
    {
        // No path is chosen here and keepAnswers stays empty, so a question about keeping the
        // attempt would have no prepared answer.
        Author author;
        author.program.propsSpin("seQCount")->setText("1");
        TakeWindow *window = author.start();
        QVERIFY(window);
        Author::answerAll(*window, [](qint32) { return false; });
        QCOMPARE(control<QLabel>(*window, "lblScore")->text(),
                 QStringLiteral("Верных ответов: 0 из 1"));
        // Asking would have been recorded as unexpected.
        QVERIFY(author.takePrompts.shown.isEmpty());
    }
};

QTEST_MAIN(TrialRunTest)
#include "trialrun_test.moc"
