#include "authoring/authoringrun.h"
#include "check/testchecker.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"
#include "tests/support/uifixtures.h"
#include "ui/Check/checkreport.h"
#include "ui/Check/problemsasedited.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/intspinedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Stands in for the editor behind the main window: records how it was asked to show.
class RecordingEditor : public QuestionEditor
{
public:
    // Must be set before showModalAt is called, which reads CurrentQ through it without a null
    // test.
    const AuthoringRun *run = nullptr;
    int shown = 0;
    qint32 shownAt = 0;
    // Taken at the moment of the call, because CurrentQ could be changed again by the time the
    // test looks at it.
    qint32 currentQWhenShown = 0;

    void clearQuestionList() override {}
    void appendQuestionEntry(const QString &) override {}
    // Counts only plain openings; showModalAt leaves the counter alone, so a test can tell which
    // of the two ways was used.
    void showModal() override { ++shown; }
    void showModalAt(qint32 n) override
    {
        shownAt = n;
        currentQWhenShown = run->CurrentQ;
    }
};

struct Mark
{
    bool hasIcon;
    QString toolTip;
    QString description;
    QString text;
};

// Rows count from 0 and questions from 1, so question 3 is read with row 2. The row must exist, as
// the item pointer is used unchecked.
Mark markOf(const QListWidget &list, int row)
{
    const QListWidgetItem *entry = list.item(row);
    return {!entry->icon().isNull(), entry->toolTip(),
            entry->data(Qt::AccessibleDescriptionRole).toString(), entry->text()};
}

} // namespace

class CheckWindowsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AuthoringRun m_run;
    // Refers into m_run, so m_run has to be declared above it. Assigning a new value to m_run
    // keeps the reference valid but replaces the test behind it.
    TTest &m_test = m_run.CurrentTest;
    RecordingPrompts m_prompts;

    QString path() const { return m_dir.filePath(QStringLiteral("t.tsf")); }

    // The editor with its list filled as the main window fills it; beforeEntry runs as each
    // entry is about to be added.
    std::unique_ptr<TfrmQuestion>
    filledEditor(const std::function<void(const QString &)> &beforeEntry = [](const QString &) {})
    {
        auto editor = std::make_unique<TfrmQuestion>(m_run, m_prompts);
        editor->clearQuestionList();
        // The table is built while the list fills: the callback gets each caption in turn, and
        // beforeEntry runs ahead of the append so that a change to the question is already in
        // place when its entry is marked.
        m_run.buildQuestionTable([&](const QString &text) {
            beforeEntry(text);
            editor->appendQuestionEntry(text);
        });
        return editor;
    }

private slots:
    void init()
    {
        // The run is reset before the test is assigned. In the opposite order the reset would wipe
        // the fresh test, since m_test is part of m_run. The temporary directory is not reset and
        // keeps its files between test functions.
        m_run = AuthoringRun{};
        m_test = freshTest(4, path());
        m_prompts = RecordingPrompts{};
    }

    void marksAppearWhenTheListIsFilled()
    {
        // One question spoilt before its entry is added to the list.
        auto editor = filledEditor([this](const QString &text) {
            if (text == questionCaption(3))
                m_test.question(3).Time = 0;
        });
        auto *list = control<QListWidget>(*editor, "lbQList");
        const Mark spoilt = markOf(*list, 2);
        QVERIFY(spoilt.hasIcon);
        QCOMPARE(spoilt.toolTip, QStringLiteral("на ответ дано 0 секунд"));
        QCOMPARE(spoilt.description, spoilt.toolTip);
        QCOMPARE(spoilt.text, QStringLiteral("Вопрос 3"));
        QVERIFY(!markOf(*list, 1).hasIcon);
        QCOMPARE(markOf(*list, 1).toolTip, QString());
    }

    void marksFollowEveryStore()
    {
        auto editor = filledEditor();
        auto *list = control<QListWidget>(*editor, "lbQList");
        editor->ShowQ(2);
        // Answer 1 is the only one ticked in the fresh question, so clearing cb1 leaves it with no
        // right answer. The mark is expected only after SaveQ.
        control<QCheckBox>(*editor, "cb1")->setChecked(false);
        editor->SaveQ(2);
        QCOMPARE(markOf(*list, 1).toolTip, QStringLiteral("не отмечен ни один верный ответ"));
        QVERIFY(markOf(*list, 1).hasIcon);
        QCOMPARE(markOf(*list, 1).text, QStringLiteral("Вопрос 2"));

        control<QCheckBox>(*editor, "cb1")->setChecked(true);
        control<QCheckBox>(*editor, "cb2")->setChecked(true);
        // The leading space and the capitals are deliberate input: the text must still count as a
        // repeat of answer 1. With both boxes ticked as well, two problems come out, joined by a
        // line break in one description.
        control<QLineEdit>(*editor, "ed2")->setText(QStringLiteral(" ОТВЕТ 1"));
        editor->SaveQ(2);
        QCOMPARE(markOf(*list, 1).description,
                 QStringLiteral("ответ 2 повторяет ответ 1\nвсе ответы отмечены верными"));

        // Undoes both problems at once; storing must then remove the icon and the description, not
        // just stop adding to them.
        control<QCheckBox>(*editor, "cb2")->setChecked(false);
        control<QLineEdit>(*editor, "ed2")->setText(QStringLiteral("Ответ 2"));
        editor->SaveQ(2);
        QVERIFY(!markOf(*list, 1).hasIcon);
        QCOMPARE(markOf(*list, 1).description, QString());
    }

    void sameQuestionMarksBothEntriesAndClearsBoth()
    {
        auto editor = filledEditor();
        auto *list = control<QListWidget>(*editor, "lbQList");
        editor->ShowQ(4);
        // Differs from the text of question 1 only in the case of its first letter. Storing
        // question 4 has to re-mark row 0 too, although question 1 itself was not touched.
        control<QPlainTextEdit>(*editor, "meQText")->setPlainText(QStringLiteral("вопрос 1"));
        editor->SaveQ(4);
        QCOMPARE(markOf(*list, 0).toolTip, QStringLiteral("тот же вопрос, что и вопрос 4"));
        QCOMPARE(markOf(*list, 3).toolTip, QStringLiteral("тот же вопрос, что и вопрос 1"));
        control<QPlainTextEdit>(*editor, "meQText")->setPlainText(QStringLiteral("Вопрос 4"));
        editor->SaveQ(4);
        QCOMPARE(markOf(*list, 0).toolTip, QString());
        QCOMPARE(markOf(*list, 3).toolTip, QString());
    }

    void editorShownAtAQuestionStartsThereOnce()
    {
        auto editor = filledEditor();
        QString shownCaption;
        // Queued before the modal call, because showModalAt does not return until the dialog
        // closes. The timer fires inside the dialog's own event loop, reads the caption and
        // rejects; without it the test would hang.
        QTimer::singleShot(0, editor.get(), [&] {
            shownCaption = control<QLabel>(*editor, "lblQInfo")->text();
            editor->reject();
        });
        editor->showModalAt(3);
        QCOMPARE(shownCaption, QStringLiteral("Вопрос 3"));
        QCOMPARE(control<QListWidget>(*editor, "lbQList")->currentRow(), 2);
        QTimer::singleShot(0, editor.get(), [&] {
            shownCaption = control<QLabel>(*editor, "lblQInfo")->text();
            editor->reject();
        });
        // The starting question given to showModalAt applies to that one opening: this plain
        // opening begins at question 1 again, not at 3.
        editor->showModal();
        QCOMPARE(shownCaption, QStringLiteral("Вопрос 1"));
    }

    void gradingRowsOutOfOrderAreMarkedLive()
    {
        RecordingEditor editor;
        editor.run = &m_run;
        TfrmProps props(m_run, m_prompts, editor);
        // isVisible() is true only when the parent window is shown too, so the checks on the
        // mark's frame need the form on screen.
        props.show();
        auto *seMax3 = control<IntSpinEdit>(props, "seMax3");
        auto *edMax5 = control<QLineEdit>(props, "edMax5");
        QCOMPARE(seMax3->toolTip(), QString());
        // Row 3 starts at 2, so an upper bound of 1 gives the range 2 to 1, which holds no number.
        // Row 4 moves with it and starts at 1 + 1 = 2.
        typeInto(seMax3, QStringLiteral("1"));
        QCOMPARE(seMax3->toolTip(), QStringLiteral("оценка 3: диапазон от 2 до 1 пуст"));
        auto *frame = control<QFrame>(props, "seMax3Mark");
        QVERIFY(frame->isVisible());
        // Positions are relative to the parent widget, so this comparison relies on the frame and
        // the box having the same parent.
        QVERIFY(frame->geometry().contains(seMax3->geometry()));
        QVERIFY(seMax3->styleSheet().isEmpty()); // the box keeps its own look, arrows included
        QCOMPARE(seMax3->text(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>(props, "ed4")->text(), QStringLiteral("2"));
        typeInto(seMax3, QStringLiteral("3"));
        QCOMPARE(seMax3->toolTip(), QString());
        QVERIFY(!frame->isVisible());

        // The question count is the upper end of row 5. Row 5 starts at 6, so a count of 4 puts
        // the ends two apart and the text says reversed; ends one apart, such as 2 and 1, are
        // called empty.
        typeInto(control<IntSpinEdit>(props, "seQCount"), QStringLiteral("4"));
        QCOMPARE(edMax5->toolTip(),
                 QStringLiteral("оценка 5: диапазон от 6 до 4 перевёрнут: нижняя граница выше "
                                "верхней"));
        QCOMPARE(edMax5->text(), QStringLiteral("4"));
    }

    void checkTestListsTheProblemsAndOpensTheChosenQuestion()
    {
        RecordingEditor editor;
        editor.run = &m_run;
        TfrmProps props(m_run, m_prompts, editor);
        // Row 5 then starts at 12 + 1 = 13 while its upper end is 10, which is the single problem
        // expected below.
        typeInto(control<IntSpinEdit>(props, "seMax4"), QStringLiteral("12"));
        auto *check = control<QAction>(props, "actCheckTest");
        QCOMPARE(check->text(), QStringLiteral("Проверить тест"));

        check->trigger();
        QCOMPARE(m_prompts.checkReports.size(), std::size_t(1));
        // Refers into the recorder's own list, so it is read before the second trigger can change
        // that list.
        const std::vector<Problem> &reported = m_prompts.checkReports.front();
        QCOMPARE(reported.size(), std::size_t(1));
        QCOMPARE(reported[0].text,
                 QStringLiteral("оценка 5: диапазон от 13 до 10 перевёрнут: нижняя граница "
                                "выше верхней"));
        // Closing the report without a choice builds nothing and opens nothing.
        QVERIFY(!m_run.questionsReady());
        QCOMPARE(editor.shownAt, 0);

        // Makes the recorder answer the next report with question 7. The question table must then
        // be built and CurrentQ set before the editor opens, which is why both the argument and
        // currentQWhenShown are compared.
        m_prompts.checkReportAnswer = 7;
        check->trigger();
        QVERIFY(m_run.questionsReady());
        QCOMPARE(editor.shownAt, 7);
        QCOMPARE(editor.currentQWhenShown, 7);
        QCOMPARE(editor.shown, 0);
        QVERIFY(m_prompts.errors.empty());
    }

    // A pipe where a ticked question's picture belongs: the editor's mark and the check's list
    // name it as print would, and neither waits for a writer.
    void pictureFileThePictureReaderRefusesIsNamed()
    {
        const QString pipe = m_dir.filePath(QStringLiteral("bitmap2.bmp"));
        // Opening a pipe for reading normally blocks until something opens it for writing, so a
        // reader that did not first look at the kind of file would hang here instead of failing.
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0666) == 0);
        // Serves as a scope guard: the deleter removes the file and leaves the string alone, which
        // lives on the stack. It also runs when a failed QCOMPARE returns early, so the pipe does
        // not stay in the directory shared with the other tests.
        const std::unique_ptr<const QString, void (*)(const QString *)> removed(
            &pipe, [](const QString *p) { QFile::remove(*p); });
        const QString said =
            QStringLiteral("отмечено «Наличие рисунка», но файл bitmap2.bmp не читается как "
                           "рисунок: Cannot open file \"%1\". Not a regular file")
                .arg(pipe);

        auto editor = filledEditor([this](const QString &text) {
            if (text == questionCaption(2))
                m_test.question(2).HasImage = true;
        });
        QCOMPARE(markOf(*control<QListWidget>(*editor, "lbQList"), 1).toolTip, said);

        // What "Проверить тест" lists for the table as built.
        QStringList reported;
        for (const Problem &problem : problemsAsEdited(m_run, false))
            reported.append(problemLine(problem));
        // The filter keeps lines containing the prefix for question 2, so the comparison demands
        // exactly one problem there and ignores those of other questions.
        QCOMPARE(reported.filter(QStringLiteral("вопрос 2: ")),
                 QStringList{QStringLiteral("вопрос 2: ") + said});
    }

    void aScrambledTestSavedPlainIsWarnedOf_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("scrambleOnSave");
        QTest::addColumn<bool>("warned");
        // A warning is due only when the file was opened scrambled and the box is off; each of the
        // other two rows changes one of these conditions.
        QTest::newRow("opened scrambled, saved plain")
            << "one-question-scrambled.tsf" << false << true;
        QTest::newRow("opened scrambled, scrambled again")
            << "one-question-scrambled.tsf" << true << false;
        QTest::newRow("opened plain, saved plain") << "one-question.tsf" << false << false;
    }

    void aScrambledTestSavedPlainIsWarnedOf()
    {
        QFETCH(QString, file);
        QFETCH(bool, scrambleOnSave);
        QFETCH(bool, warned);
        RecordingEditor editor;
        editor.run = &m_run;
        TfrmProps props(m_run, m_prompts, editor);
        props.openChosenFile(testDataPath(file));
        // Set after opening, so that the row's choice is the one in force when the check runs,
        // whatever state opening left the box in.
        control<QCheckBox>(props, "cbCrypt")->setChecked(scrambleOnSave);
        control<QAction>(props, "actCheckTest")->trigger();
        QCOMPARE(m_prompts.checkReports.size(), std::size_t(1));
        QStringList shown;
        for (const Problem &problem : m_prompts.checkReports.front())
            shown.append(problemLine(problem));
        // The file's own problems (its grading rows) are reported too.
        QCOMPARE(shown.contains(
                     QStringLiteral("тест был открыт зашифрованным и будет сохранён открытым")),
                 warned);
        // Keeps the rows without a warning honest: an empty report would also lack the warning
        // text.
        QVERIFY(!shown.isEmpty());
        QVERIFY(m_prompts.errors.empty());
    }

    void reportListsErrorsFirstAndChoosesOnlyQuestions()
    {
        TTest test = freshTest(3, path());
        test.question(3).Time = 0;
        test.question(2).ARight.clear();
        // Row 5 starts at 3 + 1 = 4 with only three questions, giving the empty range 4 to 3.
        // Together with the two spoilt questions this makes three problems.
        test.Max2 = 0;
        test.Max3 = 1;
        test.Max4 = 3;
        // The picture lookup answers with a default PictureFile for every question, so the check
        // depends on no files on disk.
        CheckReport report(checkTest(test, [](qint32) { return PictureFile{}; }));
        QListWidget *list = report.problemList();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("вопрос 2: не отмечен ни один верный ответ"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("оценка 5: диапазон от 4 до 3 пуст"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("вопрос 3: на ответ дано 0 секунд"));
        QCOMPARE(list->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("ошибка"));
        auto *open = control<QPushButton>(report, "sbOpen");
        list->setCurrentRow(1);
        QVERIFY(!open->isEnabled());
        // Calls the slot directly, past the disabled button: a grading row belongs to no question,
        // so choosing it must still leave the result unset.
        report.choose(1);
        QCOMPARE(report.chosenQuestion(), std::nullopt);
        list->setCurrentRow(2);
        QVERIFY(open->isEnabled());
        open->click();
        QCOMPARE(report.chosenQuestion(), std::optional<qint32>(3));
        QCOMPARE(report.result(), int(QDialog::Accepted));
    }
};

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CheckWindowsTest)
#include "checkwindows_test.moc"
