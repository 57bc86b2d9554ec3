/*
 * Drives the test-taking window with simulated keys and a hand-moved clock, then checks both the
 * labels on screen and the attempt file left in the results folder. Scene saves a test to a
 * temporary folder and opens windows on it; opening a second window on the same Scene imitates a
 * restart, because the folder, clock and prompts live on. Replies to prompts have to be queued
 * before the key press or close() that asks for them. The question page and the run exist only
 * after start() has been accepted.
 */
#include "attempt/attemptfile.h"
#include "attempt/signature.h"
#include "model/answerkey.h"
#include "model/apperror.h"
#include "model/grading.h"
#include "picture/questionpicture.h"
#include "take/attemptorder.h"
#include "take/pictureahead.h"
#include "take/questionpage.h"
#include "take/takesetup.h"
#include "take/takewindow.h"
#include "testfile/writer.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"
#include "tests/take/takefixtures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Four questions in the file's order: one correct answer of three, two of four without a time
// limit, one with a picture, one of five seconds.
TTest fourQuestions(const QString &path)
{
    TTest test = freshTest(4, path);
    test.TestName = QStringLiteral("Физика");
    test.TestPass = QStringLiteral("секрет");
    test.ByOrder = true;
    // These limits let one mistake still earn the top grade: 3 correct answers lie above Max4 = 2,
    // so wholeAttemptByKeys expects a 5.
    test.Max2 = 0;
    test.Max3 = 1;
    test.Max4 = 2;
    const struct
    {
        // The limits add up to 30 + 0 + 60 + 5 = 95 seconds, which the start page shows as 1 min
        // 35 s; the unlimited question adds nothing.
        qint32 answers;
        const char *key;
        qint32 time;
    } shapes[] = {{3, "2;", 30}, {4, "1;3;", 0}, {2, "1;", 60}, {2, "2;", 5}};
    for (qint32 n = 1; n <= 4; ++n) {
        TQuestion &q = test.question(n);
        q.ACount = shapes[n - 1].answers;
        q.ARight = QString::fromLatin1(shapes[n - 1].key);
        q.Time = shapes[n - 1].time;
    }
    // Makes Scene store a picture for question 3. Without the flag no picture file would exist.
    test.question(3).HasImage = true;
    return test;
}

// Types text as a keyboard would, one key per character: QTest::keyClicks takes ASCII only.
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Qt's key codes for letters are those of the capitals, hence toUpper; the event's text
        // still carries the character in its own case.
        const auto key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

// A test file on disk, a window giving it, and the clock and prompts it runs by.
struct Scene
{
    // Comes first because testPath and results are built from it. Members are destroyed in reverse
    // order, so the window goes before the prompts, clock and folder it works with.
    QTemporaryDir dir;
    QString testPath = dir.filePath(QStringLiteral("Физика.tsf"));
    QString results = dir.filePath(QStringLiteral("Физика-результаты"));
    ManualClock clock;
    RecordingTakePrompts prompts;
    // The fixed seed repeats the same shuffles in each run of the suite. Tests still ask places()
    // where an answer stands instead of relying on a particular order.
    QRandomGenerator random{20};
    std::unique_ptr<TakeWindow> window;

    // Works on a copy with its own path, so callers can pass a test whose path is empty. A 40 by
    // 30 picture is stored for each question that has HasImage set.
    explicit Scene(const TTest &test)
    {
        TTest saved = test;
        saved.TestPath = testPath;
        SaveTestFile(saved);
        for (qint32 n = 1; n <= saved.QCount; ++n) {
            if (saved.question(n).HasImage) {
                QImage picture(40, 30, QImage::Format_RGB32);
                picture.fill(Qt::darkCyan);
                storeQuestionPicture(testPath, n, picture);
            }
        }
        prepareResultsFolder(results);
    }

    // Reads the test from disk again on each call, as a newly started program would. An earlier
    // window still held here is destroyed after the new one is built, without close() being called
    // on it.
    void open(TakeOptions options = {})
    {
        if (options.resultsFolder.isEmpty())
            options.resultsFolder = results;
        window =
            std::make_unique<TakeWindow>(readTakenTest(testPath), options, clock, random, prompts);
        window->showAsAsked();
    }

    // Gives null when there is no such widget, which several tests use to check that a field or
    // the review is absent.
    template <typename T> T *find(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QString text(const char *label) const
    {
        // A missing label gives a text no label shows, so the comparison fails with the label's
        // name instead of crashing on a null pointer.
        const auto *l = find<QLabel>(label);
        return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(label));
    }
    bool visible(const char *name) const
    {
        const auto *w = find<QWidget>(name);
        return w && w->isVisible();
    }

    // Expects the start page with empty fields, since type() adds to what is there. The password
    // is typed only if its field exists: a preview has none.
    void start(const QString &surname, const QString &className, const QString &password = {})
    {
        type(find<QLineEdit>("edSurname"), surname);
        type(find<QLineEdit>("edClass"), className);
        if (auto *edit = find<QLineEdit>("edPassword"))
            type(edit, password);
        QTest::keyClick(find<QLineEdit>("edClass"), Qt::Key_Return);
    }

    QuestionPage *page() const { return window->findChild<QuestionPage *>(); }
    // Valid only once start() has been accepted; until then the window's run is null.
    const AttemptRun &run() const { return *window->run(); }

    // The places (1 to 6) of the answers on screen that are correct, or of the wrong ones.
    std::vector<int> places(bool correct) const
    {
        // answerOrder lists the file's answer numbers in screen order. With the key "2;" and the
        // order 3, 1, 2, the correct places are {3} and the wrong ones {1, 2}.
        std::vector<int> result;
        const std::vector<qint32> &order = run().answerOrder();
        for (std::size_t place = 1; place <= order.size(); ++place) {
            if (isMarkedCorrect(run().question().ARight, order[place - 1]) == correct)
                result.push_back(int(place));
        }
        return result;
    }
    // Takes a place on screen, counted from 1, not the file's answer number. It must be 1 to 6, as
    // there are six letters: place 2 is typed as "2" or "б".
    void press(int place, bool byLetter = false)
    {
        type(page(), byLetter ? QString(QChar(u"абвгде"[place - 1])) : QString::number(place));
    }
    void next() { QTest::keyClick(page(), Qt::Key_Return); }
    // A right answer marks each correct place; a wrong one stops after a single wrong place. If no
    // answer is wrong, one of the correct ones is marked, which leaves a question with several
    // incomplete. The clock does not move, so time spent has to be added by the caller beforehand.
    void answer(bool right)
    {
        for (const int place : places(right).empty() ? places(!right) : places(right)) {
            press(place);
            if (!right)
                break;
        }
        next();
    }

    Attempt written() const
    {
        // Meant for a folder with exactly one attempt. With none, with several, or with a file
        // that is refused, the result is a default Attempt, so tests that leave two files read
        // them by path.
        const QStringList files = attemptFilesIn(results);
        if (files.size() != 1)
            return {};
        const AttemptReading reading = readAttemptFile(files.first());
        return reading.attempt.value_or(Attempt{});
    }
};

// Qt Test runs the private slots in the order they are declared. The class has no fields, and the
// tests make their own scenes or folders, so none depends on what another left behind.
class TakeTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAttemptByKeys();
    void gradeAtEveryBandEdgeIsTheMainWindowsBand();
    void questionOrderFollowsTheTest();
    void closingAsksAndRecordsInterrupted();
    void fullScreenLeavingNeedsThePassword();
    void restartOffersToContinue();
    // Found by its name: Qt Test calls the slot ending in _data first and then runs the test once
    // for each row it added.
    void resumeGivesTheQuestionOnScreenTheTimeLeft_data();
    void resumeGivesTheQuestionOnScreenTheTimeLeft();
    void unreadablePictureIsNotedInTheAttempt();
    void previewAsksNoPasswordAndWritesOnlyWhenKept();
    void badInputStopsBeforeAnything();
    void testChangedOnDiskLeavesTheAttemptAlone();
    void pictureReadAheadGivesTheQuestionAsked();
};

// Follows one attempt from a refused password to the signed file. The clock moves 12, 20, 3 and 5
// seconds on the four questions, and the file is checked against those numbers at the end.
void TakeTest::wholeAttemptByKeys()
{
    Scene scene(fourQuestions({}));
    scene.open();
    QVERIFY(scene.text("lblSize").contains(QStringLiteral("Вопросов: 4. Время: 1 мин 35 с")));
    QVERIFY(scene.text("lblOrder").contains(QStringLiteral("по порядку")));

    // A refused password must leave no trace: no run is created and nothing is written to the
    // results folder.
    scene.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("неверно"));
    QVERIFY(scene.visible("lblPasswordError"));
    QCOMPARE(scene.text("lblPasswordError"), QStringLiteral("Неверный пароль"));
    QCOMPARE(scene.window->run(), nullptr);
    QVERIFY(attemptFilesIn(scene.results).isEmpty());
    // type() does not clear the field, so this works only if the window has emptied it or left the
    // refused password selected.
    type(scene.find<QLineEdit>("edPassword"), QStringLiteral("секрет"));
    // Return is pressed in the password field here, while start() presses it in the class field;
    // both have to begin the attempt.
    QTest::keyClick(scene.find<QLineEdit>("edPassword"), Qt::Key_Return);

    // Question 1: one correct answer, radio buttons, marked by its digit.
    QCOMPARE(scene.text("lblNumber"), QStringLiteral("Вопрос 1 из 4"));
    QCOMPARE(scene.text("lblTimeLeft"), QStringLiteral("Осталось 0:30"));
    QVERIFY(!scene.visible("lblSeveral"));
    QVERIFY(scene.find<QRadioButton>("answer3"));
    QCOMPARE(scene.written().questions.size(), 0u); // the attempt is on disk before any answer
    scene.clock.advance(12'000);
    QCOMPARE(scene.text("lblTimeLeft"), QStringLiteral("Осталось 0:18"));
    scene.press(scene.places(false).front()); // a radio button moves: the last one pressed counts
    scene.press(scene.places(true).front());
    scene.next();
    QCOMPARE(scene.written().questions.size(), 1u);

    // Question 2: two correct answers, tick boxes, marked by their letters; no time limit.
    QCOMPARE(scene.text("lblNumber"), QStringLiteral("Вопрос 2 из 4"));
    QVERIFY(scene.visible("lblSeveral"));
    QVERIFY(scene.find<QCheckBox>("answer4"));
    QCOMPARE(scene.text("lblTimeLeft"), QStringLiteral("Время не ограничено"));
    QVERIFY(!scene.visible("pbTimeLeft"));
    // Kept in a variable because both presses must reach the same box; marking it and clearing it
    // again must leave the answer correct.
    const int wrong = scene.places(false).front();
    scene.press(wrong, true);
    scene.press(wrong, true); // a tick box pressed twice is clear again
    for (const int place : scene.places(true))
        scene.press(place, true);
    // No limit does not mean no timing: these 20 seconds are expected in the file.
    scene.clock.advance(20'000);
    scene.next();

    // Question 3: its picture, answered wrongly.
    QVERIFY(scene.visible("lblPicture"));
    // The size is the one Scene stored, so the picture is shown unscaled.
    QCOMPARE(scene.find<QLabel>("lblPicture")->pixmap().size(), QSize(40, 30));
    QVERIFY(!scene.visible("lblPictureMissing"));
    scene.clock.advance(3'000);
    scene.answer(false);

    // Question 4: what is marked when time runs out is taken.
    QCOMPARE(scene.text("lblNumber"), QStringLiteral("Вопрос 4 из 4"));
    scene.press(scene.places(true).front());
    // One millisecond of the five seconds is left and shows as 0:01, so the display rounds up. The
    // next millisecond ends the question, and with it the attempt, without Return being pressed.
    scene.clock.advance(4'999);
    QCOMPARE(scene.text("lblTimeLeft"), QStringLiteral("Осталось 0:01"));
    scene.clock.advance(1);

    QCOMPARE(scene.text("lblScore"), QStringLiteral("Верных ответов: 3 из 4"));
    QCOMPARE(scene.text("lblGrade"), QStringLiteral("Оценка: 5 — Отлично"));
    QCOMPARE(scene.find<QPlainTextEdit>("teReview"), nullptr); // review is off by default

    const QStringList files = attemptFilesIn(scene.results);
    QCOMPARE(files.size(), 1);
    QVERIFY(
        QFileInfo(files.first()).fileName().startsWith(QStringLiteral("Иванов-9Б-20261221-0900")));
    // A file that cannot be accepted gives no attempt but a refusal text, which is printed if the
    // check fails.
    const AttemptReading reading = readAttemptFile(files.first());
    QVERIFY2(reading.attempt, qPrintable(reading.refusal));
    const Attempt &a = *reading.attempt;
    QCOMPARE(a.source, AttemptSource::Computer);
    QCOMPARE(a.state, AttemptState::Finished);
    QCOMPARE(a.student.surname, QStringLiteral("Иванов"));
    QCOMPARE(a.student.className, QStringLiteral("9Б"));
    QCOMPARE(a.test.file, QStringLiteral("Физика.tsf"));
    QCOMPARE(a.test.sha256, testFileSha256(readBytes(scene.testPath)));
    // 12 + 20 + 3 + 5 = 40 seconds, so the attempt began when the password was accepted and ended
    // when the last question ran out.
    QCOMPARE(a.started, scene.clock.now().addMSecs(-40'000));
    QCOMPARE(a.finished, scene.clock.now());
    QCOMPARE(a.questions.size(), 4u);
    // These are the file's answer numbers, not places on screen, so they hold for any shuffle.
    // Question 2 must give 1, 3 in that order even if answer 3 stood first and was pressed first.
    const std::vector<std::vector<qint32>> chosen = {{2}, {1, 3}, {2}, {2}};
    const qint32 seconds[] = {12, 20, 3, 5};
    const bool right[] = {true, true, false, true};
    for (std::size_t i = 0; i < 4; ++i) {
        const AnsweredQuestion &q = a.questions[i];
        QCOMPARE(q.index, qint32(i) + 1);
        QCOMPARE(q.shownAs, qint32(i) + 1);
        QCOMPARE(q.answerOrder.size(),
                 std::size_t(scene.window->run()->test().Questions[i].ACount));
        QCOMPARE(q.chosen, chosen[i]);
        QCOMPARE(q.seconds, seconds[i]);
        QCOMPARE(q.right, right[i]);
        // True also for the three questions that have no picture; false is kept for a picture that
        // should have been shown and could not be.
        QVERIFY(q.pictureShown);
    }
    QVERIFY(!a.onScreen);
    QCOMPARE(a.correctCount, 3);
    QCOMPARE(a.grade, 5);
    QCOMPARE(a.gradeName, QStringLiteral("Отлично"));
    QCOMPARE(checkSignature(reading, QStringLiteral("секрет")), SignatureCheck::Holds);
    QVERIFY(!readBytes(files.first()).contains("секрет")); // the password is never stored
    // The wrong password was reported in a label on the start page, so no message box is expected
    // in the whole attempt.
    QVERIFY(scene.prompts.shown.isEmpty());
}

// The expected grades come from gradingBands and gradeName, not from numbers written here, so the
// window and the model cannot drift apart unnoticed.
void TakeTest::gradeAtEveryBandEdgeIsTheMainWindowsBand()
{
    TTest test = freshTest(6, {});
    test.Max2 = 1;
    test.Max3 = 3;
    test.Max4 = 4;
    test.ByOrder = true;
    for (const GradingBand &band : gradingBands(test)) {
        // Both ends of a band are tried because a limit compared with < instead of <= shows up
        // only there.
        for (const qint64 correct : {band.from, band.to}) {
            // A new scene for each score gives an empty results folder, which written() needs to
            // find a single file.
            Scene scene(test);
            // The second option turns on the review that is looked up below; with default options
            // the window has none.
            scene.open({QString(), true});
            scene.start(QStringLiteral("Петрова"), QStringLiteral("10А"));
            // The first questions are answered rightly and the rest wrongly: for correct = 3,
            // questions 1 to 3 are right and 4 to 6 wrong.
            for (qint64 n = 1; n <= test.QCount; ++n)
                scene.answer(n <= correct);
            QCOMPARE(scene.text("lblScore"),
                     QStringLiteral("Верных ответов: %1 из 6").arg(correct));
            QCOMPARE(
                scene.text("lblGrade"),
                QStringLiteral("Оценка: %1 — %2").arg(band.grade).arg(gradeName(test, band.grade)));
            QCOMPARE(scene.written().grade, band.grade);
            QVERIFY(scene.find<QPlainTextEdit>("teReview")
                        ->toPlainText()
                        .contains(QStringLiteral("Вопрос 6 — ")));
        }
    }
}

void TakeTest::questionOrderFollowsTheTest()
{
    TTest test = freshTest(20, {});
    // Out of order and with gaps, as the numbers passed in need not be the whole test. ByOrder
    // must sort them without adding the missing ones.
    const std::vector<qint32> remaining = {9, 3, 14, 7, 1};
    QRandomGenerator random(5);
    test.ByOrder = true;
    QCOMPARE(questionOrder(test, remaining, random), (std::vector<qint32>{1, 3, 7, 9, 14}));
    test.ByOrder = false;
    std::vector<qint32> all(20);
    std::iota(all.begin(), all.end(), 1);
    const std::vector<qint32> first = questionOrder(test, all, random);
    const std::vector<qint32> second = questionOrder(test, all, random);
    // The two calls share one generator, which moves on between them, so the orders differ. The
    // fixed seed keeps these inequalities from failing by chance on some runs.
    QVERIFY(first != all && second != all && first != second);
    QVERIFY(std::is_permutation(first.begin(), first.end(), all.begin()));
    TQuestion q = defaultQuestion(1);
    q.ACount = 6;
    const std::vector<qint32> answers = shuffledAnswers(q, random);
    // This form compares with as many elements of all as answers has, here 1 to 6. A shorter
    // result holding 1 to 5 would pass too, so the size is checked separately.
    QVERIFY(std::is_permutation(answers.begin(), answers.end(), all.begin()));
    QCOMPARE(answers.size(), 6u);
}

void TakeTest::closingAsksAndRecordsInterrupted()
{
    Scene scene(fourQuestions({}));
    scene.open();
    scene.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    scene.answer(true);
    // One reply for each close(): the first refuses to leave and the attempt stays in progress,
    // the second agrees and ends it as interrupted.
    scene.prompts.leaveAnswers = {false, true};
    QVERIFY(!scene.window->close());
    QCOMPARE(scene.written().state, AttemptState::InProgress);
    QVERIFY(scene.window->close());
    const Attempt a = scene.written();
    QCOMPARE(a.state, AttemptState::Interrupted);
    QVERIFY(a.finished);
    // Question 2 was on screen when the window closed, but it was not answered and so is not
    // counted.
    QCOMPARE(a.questions.size(), 1u);
    QCOMPARE(a.correctCount, 1);
}

void TakeTest::fullScreenLeavingNeedsThePassword()
{
    Scene scene(fourQuestions({}));
    TakeOptions options;
    options.fullscreen = true;
    scene.open(options);
    QVERIFY(!(scene.window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(scene.window->isFullScreen());
    scene.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    // Used up one per close(): the first two leave the window open and the third closes it. The
    // single message expected below belongs to the wrong password, so the first refusal must be
    // silent.
    scene.prompts.passwords = {QString(), QStringLiteral("угадал"), QStringLiteral("секрет")};
    QVERIFY(!scene.window->close());
    QVERIFY(!scene.window->close());
    QCOMPARE(scene.prompts.shown, QStringList{QStringLiteral("Неверный пароль")});
    QCOMPARE(scene.written().state, AttemptState::InProgress);
    QVERIFY(scene.window->close());
    QCOMPARE(scene.written().state, AttemptState::Interrupted);
}

// Stops the program after two answers, then checks that only the same student is asked about
// continuing, that the attempt goes on at question 3, and that declining starts a new one.
void TakeTest::restartOffersToContinue()
{
    Scene scene(fourQuestions({}));
    scene.open();
    scene.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    scene.clock.advance(7'000);
    scene.answer(true);
    scene.clock.advance(9'000);
    scene.answer(false);
    const Attempt before = scene.written();
    scene.window.reset(); // as when the program is stopped: nothing more is written

    // Another student's attempt is never offered.
    scene.open();
    scene.start(QStringLiteral("Сидоров"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    QVERIFY(scene.prompts.shown.isEmpty());
    QCOMPARE(attemptFilesIn(scene.results).size(), 2);
    // Sidorov's file is removed so that written() finds one attempt again.
    QFile::remove(attemptFilesIn(scene.results).filter(QStringLiteral("Сидоров")).first());

    scene.prompts.resumeAnswers = {true};
    scene.open();
    // Different case and a trailing space must still match the surname and class stored in the
    // file.
    scene.start(QStringLiteral("иванов "), QStringLiteral("9б"), QStringLiteral("секрет"));
    QCOMPARE(scene.prompts.shown, QStringList{QStringLiteral("resume 2/4")});
    QCOMPARE(scene.text("lblNumber"), QStringLiteral("Вопрос 3 из 4"));
    scene.answer(true);
    scene.answer(true);
    const Attempt after = scene.written();
    QCOMPARE(after.state, AttemptState::Finished);
    QCOMPARE(after.started, before.started);
    // Resuming must keep the answers given before the stop exactly as they were, including their 7
    // and 9 seconds.
    QCOMPARE(std::vector(after.questions.begin(), after.questions.begin() + 2), before.questions);
    QCOMPARE(after.questions[0].seconds, 7);
    QCOMPARE(after.questions[3].shownAs, 4);
    // Right and wrong before the stop, then two right after it: 3 of 4.
    QCOMPARE(after.correctCount, 3);

    // Starting again instead leaves the unfinished attempt as interrupted.
    scene.prompts.shown.clear();
    // A separate scene with its own folder, so the finished attempt above is not among the files
    // counted below.
    Scene again(fourQuestions({}));
    again.open();
    again.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    again.answer(true);
    again.window.reset();
    again.prompts.resumeAnswers = {false};
    again.open();
    again.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    QCOMPARE(again.text("lblNumber"), QStringLiteral("Вопрос 1 из 4"));
    QList<AttemptState> states;
    for (const QString &path : attemptFilesIn(again.results))
        states.append(readAttemptFile(path).attempt->state);
    // The order in which the files are listed does not matter here, so the states are sorted
    // before they are compared.
    std::sort(states.begin(), states.end());
    QCOMPARE(states, (QList<AttemptState>{AttemptState::InProgress, AttemptState::Interrupted}));
}

// Time goes on while the program is stopped: the seconds used are shownFor plus stoppedFor, up to
// the question's limit. An empty screen means that no question is left and the result is shown.
void TakeTest::resumeGivesTheQuestionOnScreenTheTimeLeft_data()
{
    QTest::addColumn<qint32>("onScreen"); // the question on screen when the program stops
    QTest::addColumn<qint64>("shownFor"); // ms it was on screen before the stop
    QTest::addColumn<qint64>("stoppedFor");
    QTest::addColumn<bool>("olderFile"); // written before files named the question on screen
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("timeLeft");
    QTest::addColumn<bool>("answered"); // false: taken as unanswered when it comes back
    QTest::addColumn<qint32>("seconds");

    const QString third = QStringLiteral("Вопрос 3 из 4");
    // 10 + 15 = 25 of the 60 seconds are used, so 35 remain. The LL suffix is needed because a
    // value's type must match its column, and a plain 10'000 is an int, not a qint64.
    QTest::newRow("time left") << 3 << 10'000LL << 15'000LL << false << third
                               << QStringLiteral("Осталось 0:35") << true << 25;
    // 40 + 20 = 60 is exactly the limit, so the question counts as run out, and question 4 opens
    // with its full five seconds.
    QTest::newRow("none left") << 3 << 40'000LL << 20'000LL << false
                               << QStringLiteral("Вопрос 4 из 4") << QStringLiteral("Осталось 0:05")
                               << false << 60;
    // An hour has passed, yet the question is recorded with its limit of 5 seconds, not with 3601.
    QTest::newRow("the last ran out")
        << 4 << 1'000LL << 3'600'000LL << false << QString() << QString() << false << 5;
    QTest::newRow("no limit") << 2 << 5'000LL << 30'000LL << false
                              << QStringLiteral("Вопрос 2 из 4")
                              << QStringLiteral("Время не ограничено") << true << 35;
    // With no question named in the file, the earlier 25 seconds are unknown: question 3 starts
    // afresh with its full minute and is recorded with 0 seconds.
    QTest::newRow("older file") << 3 << 10'000LL << 15'000LL << true << third
                                << QStringLiteral("Осталось 1:00") << true << 0;
}

void TakeTest::resumeGivesTheQuestionOnScreenTheTimeLeft()
{
    QFETCH(qint32, onScreen);
    QFETCH(qint64, shownFor);
    QFETCH(qint64, stoppedFor);
    QFETCH(bool, olderFile);
    QFETCH(QString, screen);
    QFETCH(QString, timeLeft);
    QFETCH(bool, answered);
    QFETCH(qint32, seconds);

    Scene scene(fourQuestions({}));
    scene.open();
    scene.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    // The clock stands still during these answers, so shownAt below is the very moment the
    // question came on screen.
    for (qint32 n = 1; n < onScreen; ++n)
        scene.answer(true);
    const QDateTime shownAt = scene.clock.now();
    scene.clock.advance(shownFor);
    // Copied, not referenced, because the run goes away with the window that is reset below.
    const std::vector<qint32> answerOrder = scene.run().answerOrder();
    Attempt left = scene.written();
    // The file names the question as it was shown, and does not count it as answered.
    QCOMPARE(left.onScreen, (QuestionOnScreen{onScreen, onScreen, answerOrder, shownAt}));
    QCOMPARE(left.questions.size(), std::size_t(onScreen) - 1);
    scene.window.reset();
    if (olderFile) {
        // Takes out the question on screen and writes the file again with the test's own password,
        // leaving the answers untouched.
        left.onScreen.reset();
        writeAttemptFile(attemptFilesIn(scene.results).first(), left, QStringLiteral("секрет"));
    }
    scene.clock.advance(stoppedFor);

    scene.prompts.resumeAnswers = {true};
    scene.open();
    scene.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    if (screen.isEmpty()) {
        QCOMPARE(scene.text("lblScore"), QStringLiteral("Верных ответов: 3 из 4"));
    } else {
        QCOMPARE(scene.text("lblNumber"), screen);
        QCOMPARE(scene.text("lblTimeLeft"), timeLeft);
        // The old order can be compared only if the same question is back on screen and the file
        // named it. If its time ran out, the run already stands at the next question.
        if (answered && !olderFile)
            QCOMPARE(scene.run().answerOrder(), answerOrder);
        while (!scene.run().isOver())
            scene.answer(true);
    }

    const Attempt after = scene.written();
    QCOMPARE(after.state, AttemptState::Finished);
    QCOMPARE(after.questions.size(), 4u);
    const AnsweredQuestion &back = after.questions[std::size_t(onScreen) - 1];
    QCOMPARE(back.index, onScreen);
    QCOMPARE(back.shownAs, onScreen);
    QCOMPARE(back.seconds, seconds);
    QCOMPARE(back.right, answered);
    QCOMPARE(back.chosen.empty(), !answered);
    if (!olderFile)
        QCOMPARE(back.answerOrder, answerOrder);
    // Only a question that ran out while the program was stopped is lost; the others are answered
    // rightly.
    QCOMPARE(after.correctCount, answered ? 4 : 3);
    QVERIFY(!after.onScreen);
}

// A picture that cannot be shown must not stop the attempt: the student sees a notice, the answer
// still counts, and the file records that the picture was missing.
void TakeTest::unreadablePictureIsNotedInTheAttempt()
{
    // Question 3 of fourQuestions has a picture; the other three have none.
    const struct
    {
        const char *what;
        QByteArray bytes; // empty: no file at all
    } cases[] = {{"no picture file", {}}, {"a file that is no picture", "BM no picture"}};
    for (const auto &c : cases) {
        Scene scene(fourQuestions({}));
        const QString picture = PicturePath(scene.testPath, 3);
        // Scene has already stored a good picture, so it is either deleted or overwritten. The
        // step itself is checked, or the test could go on with the good picture.
        QVERIFY2(c.bytes.isEmpty() ? QFile::remove(picture) : writeBytes(picture, c.bytes), c.what);
        scene.open();
        scene.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
        scene.answer(true);
        scene.answer(true);
        QVERIFY2(!scene.visible("lblPicture"), c.what);
        QVERIFY2(scene.visible("lblPictureMissing"), c.what);
        QVERIFY2(!scene.written().onScreen->answerOrder.empty(), c.what);
        scene.answer(true);
        // The notice belongs to question 3 and must be gone on question 4, which has no picture.
        QVERIFY2(!scene.visible("lblPictureMissing"), c.what);
        scene.answer(true);

        const AttemptReading reading = readAttemptFile(attemptFilesIn(scene.results).first());
        QVERIFY2(reading.attempt, qPrintable(reading.refusal));
        std::vector<bool> shown;
        for (const AnsweredQuestion &q : reading.attempt->questions)
            shown.push_back(q.pictureShown);
        QCOMPARE(shown, (std::vector<bool>{true, true, false, true}));
        QVERIFY2(reading.attempt->questions[2].right, c.what); // it still counts
        QCOMPARE(checkSignature(reading, QStringLiteral("секрет")), SignatureCheck::Holds);
    }
}

// The test has a password, yet a preview must not ask for it. Whether to keep the attempt is asked
// after the last question, so the folder has to stay empty until then.
void TakeTest::previewAsksNoPasswordAndWritesOnlyWhenKept()
{
    for (const bool keep : {false, true}) {
        Scene scene(fourQuestions({}));
        TakeOptions options;
        options.preview = true;
        scene.open(options);
        QCOMPARE(scene.find<QLineEdit>("edPassword"), nullptr);
        scene.start(QStringLiteral("Автор"), QStringLiteral("-"));
        scene.prompts.keepAnswers = {keep};
        for (int n = 1; n <= 3; ++n) {
            scene.answer(true);
            QVERIFY(attemptFilesIn(scene.results).isEmpty());
        }
        scene.answer(false);
        // The review appears although the options did not ask for it; a preview shows it by
        // itself.
        QVERIFY(scene.find<QPlainTextEdit>("teReview"));
        QCOMPARE(attemptFilesIn(scene.results).size(), keep ? 1 : 0);
        if (keep) {
            QCOMPARE(scene.written().source, AttemptSource::Preview);
            QCOMPARE(scene.written().correctCount, 3);
        }
    }
}

void TakeTest::badInputStopsBeforeAnything()
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("пустой.tsf"));
    QVERIFY(writeBytes(empty, {}));
    try {
        // Has to throw; if it returns, QFAIL ends the test. An empty file has no lines at all, so
        // already index 0 is out of bounds.
        readTakenTest(empty);
        QFAIL("an empty test was read");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), QStringLiteral("List index out of bounds (0)"));
    }
    // A file where the folder should be cannot take results, even for root.
    const QString blocked = dir.filePath(QStringLiteral("занято"));
    QVERIFY(writeBytes(blocked, "x"));
    // Tries the file itself and a folder beneath it; the message must name the path that was asked
    // for.
    for (const QString &folder : {blocked, blocked + QStringLiteral("/внутри")}) {
        try {
            prepareResultsFolder(folder);
            QFAIL("a file was taken for a results folder");
        } catch (const AppError &error) {
            QCOMPARE(error.message(), QStringLiteral("Папка результатов недоступна: ") + folder);
        }
    }
    // Neither level exists yet, so both the folder and its parent must be created.
    prepareResultsFolder(dir.filePath(QStringLiteral("новая/папка")));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("новая/папка"))).isDir());
}

// The window works from the test it read when it was opened. A file saved over it during the
// attempt must change neither the questions, nor the grading, nor the hash stored with the
// attempt.
void TakeTest::testChangedOnDiskLeavesTheAttemptAlone()
{
    Scene scene(fourQuestions({}));
    scene.open();
    scene.start(QStringLiteral("Иванов"), QStringLiteral("9Б"), QStringLiteral("секрет"));
    const QString sha = scene.written().test.sha256;
    TTest changed = fourQuestions(scene.testPath);
    // The key was "1;3;". The answer given below follows the key held by the run, so it is right
    // only if the window still grades by the old one.
    changed.question(2).ARight = QStringLiteral("2;");
    changed.question(2).QText = QStringLiteral("Другой вопрос");
    SaveTestFile(changed);
    scene.answer(true);
    QCOMPARE(scene.text("lblQText"), QStringLiteral("Вопрос 2"));
    scene.answer(true);
    QVERIFY(scene.written().questions[1].right);
    QCOMPARE(scene.written().test.sha256, sha);
    // Makes sure the file on disk really did change; otherwise the checks above would prove
    // nothing.
    QVERIFY(sha != testFileSha256(readBytes(scene.testPath)));
}

void TakeTest::pictureReadAheadGivesTheQuestionAsked()
{
    // Question n's picture is n × 10 pixels wide; 4 has none, 5 has a file that is no picture,
    // 6 has no file although its "image_" is set.
    QTemporaryDir dir;
    TTest test = freshTest(6, dir.filePath(QStringLiteral("Картинки.tsf")));
    for (qint32 n = 1; n <= 6; ++n)
        test.question(n).HasImage = n != 4;
    for (qint32 n = 1; n <= 3; ++n) {
        QImage picture(n * 10, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        storeQuestionPicture(test.TestPath, n, picture);
    }
    QVERIFY(writeBytes(PicturePath(test.TestPath, 5), "BM no picture"));

    const struct
    {
        qint32 prepared; // 0: nothing prepared
        qint32 asked;
        int width; // 0: no picture shown
        // Tells a picture that could not be read, as for questions 5 and 6, from a question
        // without one, as for 4: both have width 0, but only the former failed.
        bool failed;
    } cases[] = {
        {1, 1, 10, false}, {2, 3, 30, false}, {0, 2, 20, false}, {4, 4, 0, false},
        {1, 4, 0, false},  {5, 5, 0, true},   {2, 6, 0, true},   {6, 1, 10, false},
    };
    for (const auto &c : cases) {
        // A new object for each case, so a picture prepared in one cannot turn up in the next. The
        // pair 2, 3 checks that preparing the wrong question does no harm: question 3's 30 pixels
        // must come, not 20.
        PictureAhead pictures(test);
        if (c.prepared)
            pictures.prepare(c.prepared);
        const ShownPicture shown = pictures.take(c.asked);
        const QByteArray what =
            QByteArray::number(c.prepared) + " -> " + QByteArray::number(c.asked);
        QVERIFY2(shown.image.has_value() == (c.width > 0), what);
        QVERIFY2(!shown.image || shown.image->width() == c.width, what);
        QVERIFY2(shown.failed == c.failed, what);
    }

    // Each prepared picture is given once: asking again reads the file as it is now.
    PictureAhead pictures(test);
    pictures.prepare(1);
    QCOMPARE(pictures.take(1).image->width(), 10);
    QImage wider(70, 8, QImage::Format_RGB32);
    wider.fill(Qt::darkCyan);
    storeQuestionPicture(test.TestPath, 1, wider);
    // The file was replaced after the first take, so 70 instead of 10 shows that the prepared
    // picture was not kept.
    QCOMPARE(pictures.take(1).image->width(), 70);
}

} // namespace

// Supplies main() and runs the slots. As the class is declared in a .cpp, its moc output has to be
// included below, or the definitions Q_OBJECT needs would be missing when linking.
QTEST_MAIN(TakeTest)
#include "take_test.moc"
