/*
 * Drives the test properties window through its real controls and checks what it shows, what it
 * keeps in the authoring run and what it writes to disk. The window is built on three objects: the
 * run with the current test, prompts that give queued answers and collect messages, and an editor
 * that only records how it was opened. Answers are queued before the click or key that asks for
 * them. All three objects are reset and a new window is made before each test and data row, while
 * the temporary folder is shared by them all.
 */
#include "authoring/authoringrun.h"
#include "testfile/replacedcopy.h"
#include "testfile/writer.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"
#include "tests/support/uifixtures.h"
#include "ui/Props/tfrmprops.h"
#include "ui/common/buttonedit.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"
#include "ui/common/questioneditor.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Takes the place of the question editor and returns from showModal at once, so a click on sbNext
// finishes without anyone closing a dialog. It notes the list of questions and the state of the
// run at the moment of showing.
class RecordingEditor : public QuestionEditor
{
public:
    QStringList entries;
    // Counts openings of both kinds, since showModalAt goes through showModal.
    int shown = 0;
    // A copy taken while the editor is being shown, because the run's own value may change later.
    qint32 currentQWhenShown = 0;
    // Stays 0 until the editor is opened on a named question; showModal alone leaves it as it was.
    qint32 shownAt = 0;
    // Not owned. It must be set before the editor is shown, as showModal reads through it; init()
    // sets it again after each reset.
    const AuthoringRun *run = nullptr;

    void clearQuestionList() override { entries.clear(); }
    void appendQuestionEntry(const QString &text) override { entries.append(text); }
    void showModal() override
    {
        ++shown;
        currentQWhenShown = run->CurrentQ;
    }
    void showModalAt(qint32 n) override
    {
        showModal();
        shownAt = n;
    }
};

} // namespace

// The window is declared last and so destroyed first, before the run, prompts and editor it was
// given.
class PropsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AuthoringRun m_run;
    // Refers into m_run. It stays valid from test to test because init() assigns a new value to
    // the same run and doesn't create another object.
    TTest &m_test = m_run.CurrentTest;
    RecordingPrompts m_prompts;
    RecordingEditor m_editor;
    std::unique_ptr<TfrmProps> m_window;

    template <typename Widget> Widget *get(const char *name)
    {
        return control<Widget>(*m_window, name);
    }
    QString text(const char *name) { return get<QLineEdit>(name)->text(); }
    IntSpinEdit *spin(const char *name) { return get<IntSpinEdit>(name); }
    void click(const char *name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    // Presses the browse button; a null answer cancels the dialog.
    void browse(const QString &answer)
    {
        // Queued before the click, because the dialog is asked for while the click is being
        // handled.
        m_prompts.testFileAnswers.push_back(answer);
        QTest::mouseClick(get<ButtonEdit>("cePath")->button(), Qt::LeftButton);
    }
    QString pathIn(const char *name) { return m_dir.filePath(QLatin1String(name)); }
    // Gives the test a file of its own to open or overwrite, leaving the reference data alone. An
    // earlier copy is removed first, because QFile::copy doesn't replace an existing file and data
    // rows use the same name again.
    QString copyOf(const char *dataFile, const char *name)
    {
        const QString path = pathIn(name);
        QFile::remove(path);
        QFile::copy(testDataPath(QLatin1String(dataFile)), path);
        return path;
    }

private slots:
    // Applied once before the first window exists, so that sizes and captions are measured with
    // the look the program uses.
    void initTestCase() { Look::applyToApplication(*qApp); }

    // Runs before every test and every data row. The assignments reset the objects in place, and
    // the editor's pointer to the run has to be restored after its own reset.
    void init()
    {
        m_run = AuthoringRun{};
        m_prompts = RecordingPrompts{};
        m_editor = RecordingEditor{};
        m_editor.run = &m_run;
        m_window = std::make_unique<TfrmProps>(m_run, m_prompts, m_editor);
        m_window->show();
        // Visibility, focus and key checks need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Destroys the window before the next init() replaces the contents of the objects it works on.
    void cleanup() { m_window.reset(); }

    void startsWithTheDefaultHeader()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvex"));
        QCOMPARE(get<QFrame>("pnlProps")->size(), QSize(506, 433));
        // The panel keeps its fixed 506 by 433 and starts right under the menu bar, whose height
        // depends on the style. The window is therefore 433 plus that height, not a fixed number.
        QCOMPARE(get<QFrame>("pnlProps")->y(), get<QMenuBar>("menuBar")->height());
        QCOMPARE(m_window->size(), QSize(506, 433 + get<QMenuBar>("menuBar")->height()));
        QCOMPARE(text("edName"), QStringLiteral("Новый тест"));
        QCOMPARE(spin("seQCount")->text(), QStringLiteral("10"));
        QCOMPARE(text("edMax5"), QStringLiteral("10"));
        // One more than the default upper bound of grade 2, which is 1.
        QCOMPARE(text("ed3"), QStringLiteral("2"));
        QCOMPARE(text("edRes2"), QStringLiteral("Неудовлетворительно"));
        QCOMPARE(get<QLineEdit>("edPass")->echoMode(), QLineEdit::Password);
        QVERIFY(!get<QPushButton>("sbSave")->isVisible());
        QVERIFY(!m_run.questionsReady());
    }

    // Presses Tab 15 times from edName and notes where the focus lands. The sixteenth name is
    // edName again, so the test also proves that the chain closes and that the description field
    // lets Tab through.
    void tabOrderFollowsTheForm()
    {
        const QStringList expected{"edName",  "edDisc", "seQCount", "seMax2",
                                   "edRes2",  "seMax3", "edRes3",   "seMax4",
                                   "edRes4",  "edRes5", "edPass",   "meDescription",
                                   "cbOrder", "cePath", "cbCrypt",  "edName"};
        get<QLineEdit>("edName")->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            // Compound controls may hand the focus to an inner widget without a name; the nearest
            // named parent is the control meant. If nothing has the focus an empty name is noted,
            // and the comparison fails.
            while (focused && focused->objectName().isEmpty())
                focused = focused->parentWidget();
            visited.append(focused ? focused->objectName() : QString());
        }
        QCOMPARE(visited, expected);
    }

    void opensPlainAndScrambledTests_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "one-question.tsf";
        QTest::newRow("scrambled") << "one-question-scrambled.tsf";
    }

    // Both rows expect the same values, so the scrambled file must open to the same header as the
    // plain one.
    void opensPlainAndScrambledTests()
    {
        QFETCH(QString, file);
        const QString path = copyOf(file.toLatin1().constData(), "opened.tsf");
        browse(path);
        QCOMPARE(get<ButtonEdit>("cePath")->text(), path);
        QVERIFY(m_prompts.errors.isEmpty());
        QVERIFY(m_run.testLoaded());
        QCOMPARE(spin("seQCount")->text(), QStringLiteral("1"));
        QCOMPARE(text("edMax5"), QStringLiteral("1"));
        QCOMPARE(spin("seMax2")->text(), QStringLiteral("1"));
        QCOMPARE(text("ed3"), QStringLiteral("2"));
        // The file has max4=5, and the next grade starts one higher, at 6.
        QCOMPARE(text("ed5"), QStringLiteral("6"));
        QCOMPARE(text("edRes5"), QStringLiteral("Отлично"));
    }

    // A save cut off while the test was rewritten in place left the file torn and its old
    // version in the state folder: opening it says so and offers the old version back, which
    // then opens; declined, the file opens as it is and the old version stays kept.
    void cutOffSaveOffersTheOldVersionBack_data()
    {
        QTest::addColumn<bool>("putBack");
        QTest::newRow("put back") << true;
        QTest::newRow("declined") << false;
    }

    void cutOffSaveOffersTheOldVersionBack()
    {
        QFETCH(bool, putBack);
        // Sends the kept copies to the temporary folder, so the test neither reads nor fills the
        // real state folder of whoever runs it.
        qputenv("XDG_STATE_HOME", QFile::encodeName(pathIn("state")));
        const QString path = copyOf("one-question.tsf", "cut.tsf");
        const QByteArray old = readBytes(path);
        QVERIFY(keepReplacedCopy(path, old).has_value());
        // Keeping the first third of the bytes imitates a write that stopped halfway.
        QVERIFY(writeBytes(path, old.left(old.size() / 3)));
        m_prompts.confirmAnswers.push_back(putBack);
        browse(path);
        // Cleared before the outcome is checked, because a failed check returns at once and the
        // variable would stay set for the tests that follow.
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(m_prompts.questions.size(), 1);
        QVERIFY2(m_prompts.questions[0].contains(QStringLiteral("было прервано")),
                 qPrintable(m_prompts.questions[0]));
        // With the old version back the test loads without a message. When that is declined, the
        // torn file is tried as it is, which ends in an error and no loaded test.
        QCOMPARE(m_run.testLoaded(), putBack);
        QCOMPARE(m_prompts.errors.isEmpty(), putBack);
        QCOMPARE(readBytes(path) == old, putBack);
        // Looking up the copy needs the same state folder again. The copy is gone once it has been
        // put back and is still there after declining, so the author can change their mind.
        qputenv("XDG_STATE_HOME", QFile::encodeName(pathIn("state")));
        const bool copyKept = unfinishedSaveCopy(path).has_value();
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(copyKept, !putBack);
    }

    void openedHeaderShowsEveryFieldAsStored()
    {
        const QString path = pathIn("header.tsf");
        QByteArray bytes = readBytes(testDataPath(QStringLiteral("one-question.tsf")));
        // Ten bytes for the ten letters expected below: the file stores Cyrillic with one byte per
        // letter.
        bytes.replace("disc=", "disc=\xcc\xe0\xf2\xe5\xec\xe0\xf2\xe8\xea\xe0");
        // The value has an equals sign of its own, so a line may be split only at the first one.
        bytes.replace("pass=", "pass=p=1");
        // Three bars stand for a line break in the file; the description shows this value as two
        // lines.
        bytes.replace("desc=", "desc=a|||b");
        bytes.replace("byor=0", "byor=1");
        // Above the largest count. The window shows 200, and the top of grade 5 follows it.
        bytes.replace("qcnt=1", "qcnt=500");
        bytes.replace("max2=1", "max2=-7");
        // A dollar sign marks a hexadecimal number: $10 is 16, so grade 5 starts at 17.
        bytes.replace("max4=5", "max4=$10");
        QVERIFY(writeBytes(path, bytes));
        browse(path);
        QVERIFY(m_prompts.errors.isEmpty());
        QCOMPARE(text("edDisc"), QStringLiteral("Математика"));
        QCOMPARE(text("edPass"), QStringLiteral("p=1"));
        QCOMPARE(get<QPlainTextEdit>("meDescription")->toPlainText(), QStringLiteral("a\nb"));
        QVERIFY(get<QCheckBox>("cbOrder")->isChecked());
        QCOMPARE(spin("seQCount")->text(), QStringLiteral("200"));
        QCOMPARE(text("edMax5"), QStringLiteral("200"));
        QCOMPARE(spin("seMax2")->text(), QStringLiteral("-7"));
        QCOMPARE(text("ed3"), QStringLiteral("-6"));
        QCOMPARE(spin("seMax4")->text(), QStringLiteral("16"));
        QCOMPARE(text("ed5"), QStringLiteral("17"));
    }

    // Cancelling doesn't leave things as they were: the path still in the box is opened again. The
    // typed name would be lost by that, so the window asks first, and after the yes the name comes
    // from the file again.
    void cancelledDialogReopensTheTestInThePathBox()
    {
        const QString path = copyOf("one-question.tsf", "again.tsf");
        browse(path);
        get<QLineEdit>("edName")->setText(QStringLiteral("changed"));
        m_prompts.confirmAnswers.push_back(true); // "Открыть": the typed name may go
        browse(QString());
        QCOMPARE(m_prompts.questions.size(), 1);
        QCOMPARE(text("edName"), QStringLiteral("Новый тест"));
        QVERIFY(m_run.testLoaded());
    }

    void nameThatDoesNotExistForgetsTheOpenedTest()
    {
        browse(copyOf("one-question.tsf", "first.tsf"));
        QVERIFY(m_run.testLoaded());
        // The .txt ending is replaced by .tsf. No such file exists, so it is taken as the name of
        // a new test.
        browse(pathIn("new.txt"));
        QCOMPARE(get<ButtonEdit>("cePath")->text(), pathIn("new.tsf"));
        QVERIFY(!m_run.testLoaded());
        // Only the link to the opened file is dropped; the header fields keep what the first file
        // put there.
        QCOMPARE(spin("seQCount")->text(), QStringLiteral("1"));
        click("sbNext");
        QCOMPARE(m_editor.entries, QStringList{QStringLiteral("Вопрос 1")});
        // The question has the default content, which shows that the table was made anew and not
        // read from the file.
        QCOMPARE(m_test.question(1), defaultQuestion(1));
    }

    // As the results window asks for a flagged question through the command line.
    void editorOpensOnANamedQuestionOfTheOpenedTest_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<qint32>("question");
        QTest::addColumn<qint32>("shownAt");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("middle") << true << 3 << 3 << QStringList{};
        QTest::newRow("last") << true << 4 << 4 << QStringList{};
        // Question 5 of a test with four: a message is given and the editor stays closed, which
        // the 0 in shownAt stands for.
        QTest::newRow("past the test")
            << true << 5 << 0 << QStringList{QStringLiteral("В тесте нет вопроса 5.")};
        // Without an opened test the request does nothing and gives no message.
        QTest::newRow("no test opened") << false << 3 << 0 << QStringList{};
    }

    void editorOpensOnANamedQuestionOfTheOpenedTest()
    {
        QFETCH(bool, opened);
        QFETCH(qint32, question);
        QFETCH(qint32, shownAt);
        QFETCH(QStringList, errors);
        const QString path = pathIn("four.tsf");
        QVERIFY(writeBytes(path, testFileBytes(largestTest(path, 4))));
        if (opened)
            m_window->openChosenFile(path);
        m_window->editQuestion(question);
        QCOMPARE(m_prompts.errors, errors);
        QCOMPARE(m_editor.shownAt, shownAt);
        // The run must already be on the asked question when the editor appears, not only after
        // it.
        QCOMPARE(m_editor.currentQWhenShown, shownAt);
        QCOMPARE(m_editor.entries.size(), shownAt == 0 ? 0 : 4);
    }

    void altDownBrowsesToo()
    {
        // The folder name has a dot in it. The ending must be looked for in the file name alone,
        // so "new" still gets its .tsf.
        m_prompts.testFileAnswers.push_back(pathIn("t.v/new"));
        auto *path = get<ButtonEdit>("cePath");
        path->setFocus();
        QTest::keyClick(path, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(m_prompts.testFileDialogs, 1);
        QCOMPARE(path->text(), pathIn("t.v/new.tsf"));
    }

    void badHeaderStopsTheOpenKeepingWhatWasFilled_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The count is not a number, so reading stops at that line with the text that could not be
        // converted.
        QTest::newRow("count") << QByteArray(
                                      "[test]\r\nname=N\r\ndisc=\r\npass=\r\ndesc=\r\nbyor=0\r\n"
                                      "qcnt=ten\r\n")
                               << "'ten' is not a valid integer value.";
        // Eleven lines, indexes 0 to 10. After res2 the header still needs another line, so the
        // message names index 11.
        QTest::newRow("short") << QByteArray(
                                      "[test]\r\nname=N\r\ndisc=\r\npass=\r\ndesc=\r\nbyor=0\r\n"
                                      "qcnt=3\r\nmax2=1\r\nmax3=2\r\nmax4=2\r\nres2=a\r\n")
                               << "List index out of bounds (11)";
        QTest::newRow("empty") << QByteArray() << "List index out of bounds (0)";
    }

    void badHeaderStopsTheOpenKeepingWhatWasFilled()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = pathIn("bad.tsf");
        QVERIFY(writeBytes(path, bytes));
        browse(path);
        QCOMPARE(m_prompts.errors, QStringList{message});
        QVERIFY(!m_run.testLoaded());
        // The name is read and shown before the faulty line is reached and stays in its field. An
        // empty file has no name line, so there is nothing to compare.
        if (!bytes.isEmpty())
            QCOMPARE(text("edName"), QStringLiteral("N"));
    }

    // The top of grade 5 is computed, like the lower bounds, and looks and behaves like them.
    void computedBoundsAreDisabledReadOnlyEdits()
    {
        for (const char *name : {"ed2", "ed3", "ed4", "ed5", "edMax5"}) {
            QVERIFY2(!get<QLineEdit>(name)->isEnabled(), name);
            QVERIFY2(get<QLineEdit>(name)->isReadOnly(), name);
        }
        QTest::keyClicks(get<QLineEdit>("edMax5"), QStringLiteral("7"));
        // Typing has no effect: the field still shows the default question count.
        QCOMPARE(text("edMax5"), QStringLiteral("10"));
    }

    // Each row gives an upper bound as typed and the lower bound expected for the next grade,
    // which is the bound plus one.
    void gradingRowsFollowTheBounds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lower");
        QTest::newRow("seven") << "7"
                               << "8";
        // An empty field counts as zero, and so does a sign with no digits after it, so both give
        // 1.
        QTest::newRow("cleared") << ""
                                 << "1";
        QTest::newRow("lone sign") << "-"
                                   << "1";
        QTest::newRow("negative") << "-5"
                                  << "-4";
        // The sum must not wrap round to a negative number at the end of the 32-bit range.
        QTest::newRow("largest") << "2147483647"
                                 << "2147483648";
        QTest::newRow("smallest") << "-2147483648"
                                  << "-2147483647";
        QTest::newRow("beyond 32 bits") << "9999999999"
                                        << "10000000000";
        // Twenty digits don't fit into 64 bits either, yet the result must be exact to the last
        // digit.
        QTest::newRow("beyond 64 bits") << "-99999999999999999999"
                                        << "-99999999999999999998";
        // The zeros stay in the field as typed, but the sum is written without them: 99 plus 1 is
        // 100.
        QTest::newRow("leading zeros") << "0099"
                                       << "100";
    }

    void gradingRowsFollowTheBounds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, lower);
        const std::pair<const char *, const char *> rows[] = {
            {"seMax2", "ed3"}, {"seMax3", "ed4"}, {"seMax4", "ed5"}};
        // The rule is the same for each of the three pairs, and computing the next bound must
        // leave the typed text alone.
        for (const auto &[upper, next] : rows) {
            typeInto(spin(upper), typed);
            QCOMPARE(spin(upper)->text(), typed);
            QCOMPARE(text(next), lower);
        }
    }

    // The top of grade 5 copies the text of the count, so a cleared count gives an empty field and
    // not a zero. While typing goes on the count may be out of range; leaving the field brings 250
    // down to 200, and the copy follows.
    void questionCountFeedsTheTopOfGradeFive()
    {
        typeInto(spin("seQCount"), QStringLiteral("25"));
        QCOMPARE(text("edMax5"), QStringLiteral("25"));
        typeInto(spin("seQCount"), QString());
        QCOMPARE(text("edMax5"), QString());
        typeInto(spin("seQCount"), QStringLiteral("250"));
        get<QLineEdit>("edName")->setFocus();
        QCOMPARE(spin("seQCount")->text(), QStringLiteral("200"));
        QCOMPARE(text("edMax5"), QStringLiteral("200"));
    }

    void editingQuestionsBringsTheCountIntoRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("questions");
        QTest::newRow("zero") << "0"
                              << "1" << 1;
        QTest::newRow("250") << "250"
                             << "200" << 200;
        QTest::newRow("three") << "3"
                               << "3" << 3;
    }

    // The count is brought into 1 to 200 before the table is built, so the table, the editor's
    // list and the field all agree: 0 gives one question, 250 gives 200.
    void editingQuestionsBringsTheCountIntoRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, questions);
        typeInto(spin("seQCount"), typed);
        click("sbNext");
        QCOMPARE(spin("seQCount")->text(), shown);
        QCOMPARE(int(m_test.Questions.size()), questions);
        QCOMPARE(m_editor.entries.size(), questions);
        QCOMPARE(m_editor.entries.last(), QStringLiteral("Вопрос %1").arg(questions));
        QCOMPARE(m_editor.shown, 1);
        QCOMPARE(m_editor.currentQWhenShown, 1);
        QVERIFY(m_run.questionsReady());
        // With the table built, the count and the path are locked, as the questions now belong to
        // them, and the save button appears.
        QVERIFY(!spin("seQCount")->isEnabled());
        QVERIFY(!get<ButtonEdit>("cePath")->isEnabled());
        QVERIFY(get<QPushButton>("sbSave")->isVisible());
    }

    // An empty count is not brought to 1 like a zero; it stops with the conversion error before
    // any table is built.
    void emptyCountStopsWithTheConversionError()
    {
        typeInto(spin("seQCount"), QString());
        click("sbNext");
        QCOMPARE(m_prompts.errors, QStringList{QStringLiteral("'' is not a valid integer value.")});
        QVERIFY(!m_run.questionsReady());
        QCOMPARE(m_editor.shown, 0);
    }

    // The fields are copied into the test one by one in the order of the form. The empty bound of
    // grade 3 stops this midway: what stands before it is already stored, and the text of grade 3,
    // which comes after it, is not.
    void clearedBoundStopsAfterTheFieldsBeforeIt()
    {
        get<QLineEdit>("edName")->setText(QStringLiteral("Kept"));
        typeInto(spin("seMax3"), QString());
        click("sbNext");
        QCOMPARE(m_prompts.errors, QStringList{QStringLiteral("'' is not a valid integer value.")});
        QCOMPARE(m_test.TestName, QStringLiteral("Kept"));
        QCOMPARE(m_test.Max2, 1);
        QCOMPARE(m_test.Res2, QStringLiteral("Неудовлетворительно"));
        QVERIFY(m_test.Res3.isEmpty());
    }

    void secondEditingKeepsTheTable()
    {
        typeInto(spin("seQCount"), QStringLiteral("2"));
        click("sbNext");
        m_test.question(2).QText = QStringLiteral("edited");
        // Moves the run to the second question, so that the check below can tell a return to
        // question 1 from a value never changed.
        m_run.CurrentQ = 2;
        click("sbNext");
        QCOMPARE(m_test.question(2).QText, QStringLiteral("edited"));
        QCOMPARE(m_editor.shown, 2);
        QCOMPARE(m_editor.currentQWhenShown, 1);
        // Still two and not four: the list is cleared before it is filled again.
        QCOMPARE(m_editor.entries.size(), 2);
    }

    // The count is raised to 2 for a file that holds one question. The first is read, then the
    // second is looked for at line index 24, past the end, and the editor isn't shown. The table
    // counts as ready all the same, so the next click opens the editor without reading the file
    // again.
    void tableFromAFileStoppedEarlyStillOpensNextTime()
    {
        browse(copyOf("one-question.tsf", "short.tsf"));
        typeInto(spin("seQCount"), QStringLiteral("2"));
        click("sbNext");
        QCOMPARE(m_prompts.errors, QStringList{QStringLiteral("List index out of bounds (24)")});
        QCOMPARE(m_editor.shown, 0);
        QCOMPARE(m_editor.entries, QStringList{QStringLiteral("Вопрос 1")});
        QVERIFY(m_run.questionsReady());
        QVERIFY(get<QPushButton>("sbSave")->isVisible());
        click("sbNext");
        QCOMPARE(m_editor.shown, 1);
    }

    void successfulSaveEndsTheRun()
    {
        const QString path = pathIn("saved.tsf");
        browse(path);
        typeInto(spin("seQCount"), QStringLiteral("1"));
        click("sbNext");
        click("sbSave");
        QVERIFY(m_prompts.errors.isEmpty());
        // The default test with one question must be written exactly as the reference file has it,
        // byte for byte.
        QCOMPARE(readBytes(path), readBytes(testDataPath(QStringLiteral("one-question.tsf"))));
        // Both buttons are off after a successful save, so the questions can be neither edited nor
        // saved again in this run.
        QVERIFY(!get<QPushButton>("sbSave")->isEnabled());
        QVERIFY(!get<QPushButton>("sbNext")->isEnabled());
    }

    // The same steps as for the plain save, with the box ticked before the questions are opened. A
    // comparison by bytes works because equal content gives equal scrambled bytes.
    void scrambledSaveOnRequest()
    {
        const QString path = pathIn("scrambled.tsf");
        browse(path);
        typeInto(spin("seQCount"), QStringLiteral("1"));
        get<QCheckBox>("cbCrypt")->setChecked(true);
        click("sbNext");
        click("sbSave");
        QCOMPARE(readBytes(path),
                 readBytes(testDataPath(QStringLiteral("one-question-scrambled.tsf"))));
    }

    void failedSaveKeepsBothButtons()
    {
        // The folder doesn't exist yet, so the save must fail.
        const QString path = pathIn("missing/t.tsf");
        browse(path);
        click("sbNext");
        click("sbSave");
        QCOMPARE(m_prompts.errors, QStringList{QStringLiteral("Unable to write to %1.").arg(path)});
        QVERIFY(get<QPushButton>("sbSave")->isEnabled());
        QVERIFY(get<QPushButton>("sbNext")->isEnabled());

        QVERIFY(QDir().mkdir(pathIn("missing")));
        click("sbSave");
        // Messages pile up in this list, so a size still at 1 means the second save gave none. The
        // failed save kept the questions, and creating the folder was enough.
        QCOMPARE(m_prompts.errors.size(), 1);
        QVERIFY(!get<QPushButton>("sbSave")->isEnabled());
    }

    // A path typed into the box only says where to save. The file there has one question, but the
    // default ten are made, and saving replaces the file with them.
    void typedPathOpensNothingAndIsOverwritten()
    {
        const QString path = copyOf("one-question.tsf", "typed.tsf");
        get<ButtonEdit>("cePath")->setText(path);
        get<QLineEdit>("edName")->setText(QStringLiteral("Другой"));
        click("sbNext");
        QCOMPARE(m_editor.entries.size(), 10);
        click("sbSave");
        QVERIFY(readBytes(path).contains("qcnt=10"));
    }

    void spinBoxesTakeDigitsAndALeadingSignOnly()
    {
        IntSpinEdit *box = spin("seMax2");
        // The letter, the second sign and the dot are dropped as they are typed, which leaves
        // -123.
        typeInto(box, QStringLiteral("-1a2+.3"));
        QCOMPARE(box->text(), QStringLiteral("-123"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QStringLiteral("+"));
        // A sign is let in at the very start even when another follows it. The text is then no
        // number and counts as zero, so Up gives 1, and two steps down go through 0 to -1.
        QCOMPARE(box->text(), QStringLiteral("+-123"));
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), QStringLiteral("-1"));
    }

    // The filter works on typed keys and not on pasted text. Text that isn't a number is also left
    // alone when the focus goes away, with no limit applied, and the top of grade 5 copies it as
    // it stands.
    void pastedTextGoesInUnfiltered()
    {
        IntSpinEdit *box = spin("seQCount");
        QApplication::clipboard()->setText(QStringLiteral("x 7"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("x 7"));
        get<QLineEdit>("edName")->setFocus();
        QCOMPARE(box->text(), QStringLiteral("x 7"));
        QCOMPARE(text("edMax5"), QStringLiteral("x 7"));
    }

    void everyCaptionFitsItsControl()
    {
        // findChildren also returns hidden widgets, so the save button is measured although it
        // isn't visible yet.
        for (auto *button : m_window->findChildren<QAbstractButton *>()) {
            QVERIFY2(captionFits(button), qPrintable(button->text()));
        }
        for (auto *label : m_window->findChildren<QLabel *>()) {
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
            // Labels have to end before x = 168, clear of the fields beside them. Exempt are
            // lblQInfo and the labels in sGroupBox1, whose positions are relative to that box.
            QVERIFY2(label->geometry().right() < 168 || label->objectName() == "lblQInfo" ||
                         label->parentWidget()->objectName() == "sGroupBox1",
                     qPrintable(label->text()));
        }
    }
};

// Supplies main with a QApplication for the widgets. The moc file follows because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(PropsTest)
#include "props_test.moc"
