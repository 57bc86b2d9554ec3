// Файл → "Результаты…": a folder of attempt files as the teacher sees it, with its troubles.
#include "tests/results/classfolder.h"
#include "tests/support/program.h"
#include "ui/Results/attemptview.h"
#include "ui/Results/resultswindow.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// Reads the text as displayed, so rounding and the decimal comma are part of what the tests
// compare.
QString cell(QTableView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

// Finds a column by its heading, so the tests do not depend on the order of columns; -1 means that
// no heading matches.
int columnNamed(QTableView *view, const QString &name)
{
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->model()->headerData(c, Qt::Horizontal).toString() == name)
            return c;
    }
    return -1;
}

QList<qreal> values(QBarSet *set)
{
    QList<qreal> all;
    for (int i = 0; i < set->count(); ++i)
        all << set->at(i);
    return all;
}

// Looks at the first series only and gives null when the view, its chart or a bar series is
// lacking, so callers verify the result before using it.
QBarSeries *seriesOf(QChartView *view)
{
    return view && view->chart() && !view->chart()->series().isEmpty()
               ? qobject_cast<QBarSeries *>(view->chart()->series().front())
               : nullptr;
}

QString fixtureFolder()
{
    return testDataPath(QStringLiteral("results/Физика-результаты"));
}

} // namespace

// Reaches the results window in two ways: once through the program's menu, and otherwise directly
// through window(), whose callback records which questions the window asked to open.
class ResultsTest : public QObject
{
    Q_OBJECT

    struct Opened
    {
        QString test;
        qint32 question;
    };

    RecordingPrompts m_prompts;
    std::vector<Opened> m_opened;

    // Builds a window with the folder already read. The callback captures this test object and
    // appends to m_opened, where a question number counts from 1.
    std::unique_ptr<ResultsWindow> window(const QString &folder)
    {
        auto results = std::make_unique<ResultsWindow>(
            m_prompts, nullptr, [this](const QString &test, qint32 question) {
                m_opened.push_back({test, question});
            });
        results->openFolders({folder});
        return results;
    }

    template <typename Widget> static Widget *in(const QWidget &window, const char *name)
    {
        return control<Widget>(window, name);
    }

private slots:
    // The windows are local to the tests, so only the records shared between them need clearing.
    void init()
    {
        m_opened.clear();
        m_prompts.errors.clear();
    }

    void menuEntryOpensTheChosenFolderWithItsTroubles()
    {
        QTemporaryDir dir;
        const ClassFolder troubled(dir.path());
        Program program;
        // The folder has to be queued before the menu entry is triggered, because the choice is
        // asked for during that call.
        program.prompts.resultsFolderAnswers.push_back(troubled.folder);
        program.at<QAction>(program.props, "actResults")->trigger();
        auto *results = program.props.findChild<ResultsWindow *>();
        QVERIFY(results);
        QVERIFY(results->isVisible());

        // The refused files are named with their reasons; the rest are counted.
        auto *refused = in<QListWidget>(*results, "lbRefused");
        QCOMPARE(refused->count(), 5);
        QStringList names;
        // The file name is the part of the line before the first colon, the reason comes after it.
        // Sorting makes the comparison independent of the order in which the files were read.
        for (int i = 0; i < refused->count(); ++i)
            names << refused->item(i)->text().section(u':', 0, 0);
        names.sort();
        QCOMPARE(names, (QStringList{"answer-7.json", "no-question.json", "no-test.json",
                                     "not-json.json", "other-format.json"}));

        // The edited attempt is counted and flagged.
        auto *students = in<QTableView>(*results, "tvStudents");
        QCOMPARE(students->model()->rowCount(), 4);
        const int remarks = columnNamed(students, QStringLiteral("Замечания"));
        const int surname = columnNamed(students, QStringLiteral("Фамилия"));
        for (int row = 0; row < 4; ++row) {
            // Comparing two conditions row by row proves both directions: the edited attempt
            // carries the signature remark, and the other three rows do not.
            QCOMPARE(
                cell(students, row, remarks).startsWith(QStringLiteral("Подпись не совпадает")),
                cell(students, row, surname) == QStringLiteral("Отличников"));
        }

        // The attempt at the edited test is a group of its own, with the warning.
        auto *groups = in<QComboBox>(*results, "cbGroup");
        QCOMPARE(groups->count(), 2);
        QVERIFY(!in<QLabel>(*results, "lblTest")->text().contains(QStringLiteral("Внимание")));
        results->showGroup(1);
        QVERIFY(in<QLabel>(*results, "lblTest")->text().contains(QStringLiteral("Внимание")));
        // The same table now shows the second group, down from four rows to one; the model is
        // asked for again in case the switch has replaced it.
        QCOMPARE(students->model()->rowCount(), 1);
        QCOMPARE(cell(students, 0, surname), QStringLiteral("Старов"));
    }

    void tablesAndChartsShowTheFiguresWorkedByHand()
    {
        const auto results = window(fixtureFolder());
        auto *questions = in<QTableView>(*results, "tvQuestions");
        QCOMPARE(questions->model()->rowCount(), 5);
        const int remarks = columnNamed(questions, QStringLiteral("Замечания"));
        // Rows count from 0, so row 1 is question 2. One right answer in six is 16.7 %, shown with
        // a decimal comma.
        QCOMPARE(cell(questions, 1, columnNamed(questions, QStringLiteral("Верно, %"))),
                 QStringLiteral("16,7"));
        QCOMPARE(cell(questions, 2, columnNamed(questions, QStringLiteral("Дискриминация"))),
                 QStringLiteral("-0,30"));
        QVERIFY(cell(questions, 1, remarks)
                    .contains(QStringLiteral("Неверный ответ 3 выбирают чаще верного (50 %)")));
        QCOMPARE(cell(questions, 3, remarks), QString());
        QCOMPARE(in<QTableView>(*results, "tvUnfinished")->model()->rowCount(), 1);

        QBarSeries *grades = seriesOf(in<QChartView>(*results, "chGrades"));
        QVERIFY(grades);
        // The bars count the attempts per grade, and 1 + 1 + 2 + 2 gives the six attempts behind
        // the sixths used below.
        QCOMPARE(values(grades->barSets().front()), (QList<qreal>{1, 1, 2, 2}));
        QBarSeries *figures = seriesOf(in<QChartView>(*results, "chQuestions"));
        QVERIFY(figures);
        QCOMPARE(figures->count(), 2);
        const QList<qreal> facility = values(figures->barSets()[0]);
        QCOMPARE(facility.size(), 5);
        // The chart holds the bare fraction 1/6, where the table shows the same figure as a
        // percentage.
        QCOMPARE(facility[1], 1 / 6.0);
        QCOMPARE(values(figures->barSets()[1])[3], 6 / std::sqrt(180.0));

        // Choosing question 2 charts its answers, the right one marked.
        results->openQuestion(1);
        QBarSeries *answers = seriesOf(in<QChartView>(*results, "chAnswers"));
        QVERIFY(answers);
        const QList<qreal> shares = values(answers->barSets().front());
        QCOMPARE(shares.size(), 4);
        // Answer 3 was chosen by half of the students. It is the wrong answer named in the remark
        // on this question, while the axis marks answer 2 as the right one.
        QCOMPARE(shares[2], 50.0);
        auto *axis = qobject_cast<QBarCategoryAxis *>(answers->attachedAxes().front());
        QVERIFY(axis);
        QCOMPARE(axis->categories(), (QStringList{"1", "2 ✓", "3", "4"}));
    }

    void aFlaggedQuestionOpensInTheAuthoringProgram()
    {
        const auto results = window(fixtureFolder());
        // The argument is a row counted from 0. This row has no remarks, so the callback is not
        // called.
        results->openQuestion(3); // question 4: nothing to look at
        QVERIFY(m_opened.empty());
        results->openQuestion(1);
        QCOMPARE(m_opened.size(), 1u);
        // Only the file name is compared, because the folder before it differs from one machine to
        // another.
        QCOMPARE(QFileInfo(m_opened[0].test).fileName(), QStringLiteral("Физика.tsf"));
        QCOMPARE(m_opened[0].question, 2);
    }

    void sortedStudentsOpenTheAttemptOfTheRowClicked()
    {
        const auto results = window(fixtureFolder());
        auto *students = in<QTableView>(*results, "tvStudents");
        const int right = columnNamed(students, QStringLiteral("Верно"));
        // Ascending order puts the student with the fewest right answers in row 0.
        students->sortByColumn(right, Qt::AscendingOrder);
        QCOMPARE(cell(students, 0, columnNamed(students, QStringLiteral("Фамилия"))),
                 QStringLiteral("Егоров"));
        // The row is meant as displayed, so after sorting it has to be led back to the attempt it
        // belongs to; otherwise another student's answers would open.
        results->openStudent(0);
        auto *view = results->findChild<AttemptView *>();
        QVERIFY(view);
        QVERIFY(view->windowTitle().startsWith(QStringLiteral("Егоров")));
        auto *rows = in<QTableView>(*view, "tvAttempt");
        QCOMPARE(rows->model()->rowCount(), 5);
        QCOMPARE(cell(rows, 2, 1), QStringLiteral("2"));
        QCOMPARE(cell(rows, 2, 2), QStringLiteral("1, 3"));
        QCOMPARE(cell(rows, 2, 3), QStringLiteral("нет"));
    }

    void attemptChoiceChangesWhatCounts()
    {
        const auto results = window(fixtureFolder());
        // The six students' results add up to 17 under the initial choice and to 15 when their
        // first attempts count, so the mean drops from about 2.83 to 2.5.
        QCOMPARE(results->analysis().test.mean, 17 / 6.0);
        results->setAttemptChoice(AttemptChoice::First);
        QCOMPARE(results->analysis().test.mean, 15 / 6.0);
        // The box follows a choice made in code, so what it shows agrees with the figures.
        QCOMPARE(in<QComboBox>(*results, "cbAttempt")->currentText(),
                 QStringLiteral("Первая попытка"));
    }

    void savingWritesTheChosenFileOrSaysWhyNot()
    {
        QTemporaryDir dir;
        const auto results = window(fixtureFolder());
        // The first path lies in the existing folder and the second in a subfolder that was not
        // created, so one save succeeds and the next one fails.
        m_prompts.resultsFileAnswers = {dir.filePath(QStringLiteral("9А.xlsx")),
                                        dir.filePath(QStringLiteral("нет/9А.csv"))};
        QTest::mouseClick(in<QPushButton>(*results, "sbSave"), Qt::LeftButton);
        // An .xlsx workbook is a ZIP package, and such a file begins with the letters PK.
        QVERIFY(readBytes(dir.filePath(QStringLiteral("9А.xlsx"))).startsWith("PK"));
        QVERIFY(m_prompts.errors.isEmpty());
        QTest::mouseClick(in<QPushButton>(*results, "sbSave"), Qt::LeftButton);
        QCOMPARE(m_prompts.errors.size(), 1);
        // The message has to name the file that could not be written.
        QVERIFY(m_prompts.errors[0].contains(QStringLiteral("9А.csv")));
    }
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
