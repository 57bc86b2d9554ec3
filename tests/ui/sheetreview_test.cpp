// Файл → "Проверить бланки…": scanned sheets reviewed by the teacher and written as attempts.
#include "attempt/attemptfile.h"
#include "scan/pagefit.h"
#include "tests/scan/generatedsheets.h"
#include "tests/support/program.h"
#include "ui/Results/resultswindow.h"
#include "ui/SheetReview/sheetpageview.h"
#include "ui/SheetReview/sheetreview.h"
#include "ui/SheetReview/sheetreviewcommand.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Each generated page is drawn at this resolution. Clicks and painting go through the page's fit
// from millimetres, so no test holds pixel coordinates.
constexpr double Dpi = 150;

// Names a box by numbers instead of by reference, so a box found in a trial reading can be looked
// up again in the review's own reading and later in the written attempt.
struct BoxAt
{
    int question = 0; // in the test
    std::size_t box = 0;
    // Taken from the question's answerOrder: with an order of 2, 0, 1 the box at index 0 stands
    // for answer 2. The sheet is searched by box, the attempt by this number.
    int answer = 0; // in the test's numbering
};

// Looks only at the sheet's first page. The reference points into the sheet, so it must not be
// kept once the review drops that sheet.
const BoxReading &boxOf(const StudentSheet &sheet, const BoxAt &at)
{
    for (const QuestionMarks &question : sheet.pages.front().questions) {
        if (question.number == at.question)
            return question.boxes.at(at.box);
    }
    qFatal("question %d is not on the sheet", at.question);
}

} // namespace

// The cases share one temporary directory, one generated test and one random generator. Pages are
// drawn in memory, saved as pictures and handed to the review through recorded prompts; the result
// is checked in the widgets and in the attempt files.
class SheetReviewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both the trial reading and the file at m_testPath come from this object, so the scans belong
    // to the test that the review opens.
    GeneratedSheets m_sheets{20, 1, 5150};
    // The seed makes runs repeatable, but the fills draw from one sequence: running a case alone
    // or reordering cases changes the filled answers. Expectations must not name a particular
    // answer.
    std::mt19937 m_random{23};
    QString m_testPath;

    // The file name matters beyond the disk: the review lists pages by it and the attempt records
    // it. Reusing a name overwrites the earlier scan.
    QString scanOf(const QString &name, const QImage &page)
    {
        const QString path = m_dir.filePath(name);
        if (!page.save(path))
            qFatal("cannot save the scan");
        return path;
    }

    // The journal number decides how the student is found: 4 is in the class list written below, 5
    // is not.
    QImage filled(int journal)
    {
        GeneratedSheets::Filling filling;
        return m_sheets.fill(1, 1, Dpi, m_random, filling, {journal, /*penOnly=*/true});
    }

    // The first box the page reads as empty, greyed in as lightly as a pencil's brush against
    // the paper: too dark to be empty, too light to be a mark.
    BoxAt greyOneEmptyBox(QImage &page)
    {
        // Which boxes are empty and where they lie is known only from a reading, so the page is
        // read once before it is painted. The grey goes into the image in memory, not into this
        // trial file; the caller has to save the page again.
        const SheetBatch read = readSheets(m_sheets.test(), m_sheets.testFileBytes(),
                                           {scanOf(QStringLiteral("пробный.png"), page)}, {});
        if (read.sheets.size() != 1)
            qFatal("the generated page was not read");
        const ScannedPage &scanned = read.sheets.front().pages.front();
        for (const QuestionMarks &question : scanned.questions) {
            for (std::size_t b = 0; b < question.boxes.size(); ++b) {
                if (question.boxes[b].state != BoxState::Empty)
                    continue;
                QPainter painter(&page);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(238, 238, 238));
                // Shrinking by 0.6 mm a side keeps the opaque brush off the box's edge: a 5 mm box
                // would get a 3.8 mm patch. The fit then turns millimetres into the picture's own
                // coordinates, whatever the page's placement.
                painter.drawPolygon(pageQuad(
                    scanned.fit, question.boxes[b].placeMm.adjusted(0.6, 0.6, -0.6, -0.6)));
                return {question.number, b, question.answerOrder[b]};
            }
        }
        qFatal("no empty box on the page");
    }

private slots:
    // Qt Test runs this before the other cases and skips them if it fails, so they can rely on
    // m_testPath. The file is flushed and closed when the local QFile goes out of scope.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_testPath = m_dir.filePath(QStringLiteral("Физика.tsf"));
        QFile file(m_testPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_sheets.testFileBytes());
    }

    void menuEntryAsksForASavedTestFirst()
    {
        Program program;
        program.at<QAction>(program.props, "actReviewSheets")->trigger();
        QCOMPARE(program.prompts.plainMessages.size(), 1);
        QVERIFY(program.prompts.plainMessages.front().contains(QStringLiteral("тест")));
        QVERIFY(!program.props.findChild<SheetReview *>());
    }

    // The menu entry asks the window's own prompts, never a dialog of its own.
    void menuEntryReadsTheScansChosenInTheWindowsPrompts()
    {
        Program program;
        program.props.openChosenFile(m_testPath);
        // The answer has to be in place before the trigger, since the review is looked for as soon
        // as trigger() returns.
        program.prompts.scansAnswer = {scanOf(QStringLiteral("один.png"), filled(4))};
        program.at<QAction>(program.props, "actReviewSheets")->trigger();
        QVERIFY2(program.prompts.errors.isEmpty(), qPrintable(program.prompts.errors.join(u'\n')));
        auto *review = program.props.findChild<SheetReview *>();
        QVERIFY(review);
        QCOMPARE(review->sheets().size(), 1u);
        review->close();
    }

    // One long scenario in which each step starts from what the last one left: read, save the
    // clear sheet, correct the doubtful one, save it, then read the files back.
    void doubtfulBoxChangedByAClickEndsInTheAttempt()
    {
        QImage doubtfulPage = filled(5);
        const BoxAt greyed = greyOneEmptyBox(doubtfulPage);
        const QString classList = m_dir.filePath(QStringLiteral("класс.csv"));
        {
            QFile file(classList);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("номер;фамилия;имя;класс\n4;Белова;Анна;9Б\n9;Петров;Иван;9Б\n");
        }
        RecordingPrompts prompts;
        // The third path is never created, which gives the batch its one unreadable scan.
        prompts.scansAnswer = {scanOf(QStringLiteral("первый.png"), filled(4)),
                               scanOf(QStringLiteral("второй.png"), doubtfulPage),
                               m_dir.filePath(QStringLiteral("пропал.png"))};
        prompts.classListAnswer = classList;
        QWidget window;

        // The QPointer turns null when the review is deleted, which is how the end of the last
        // save is noticed.
        QPointer<SheetReview> review = reviewSheets(window, prompts, m_testPath);
        QVERIFY(review);
        QVERIFY(QTest::qWaitForWindowExposed(review));
        QCOMPARE(review->sheets().size(), 2u);
        const StudentSheet &doubtful = review->sheets()[1];
        QCOMPARE(doubtful.journal, 5);
        QCOMPARE(boxOf(doubtful, greyed).state, BoxState::Doubtful);

        // A scan that could not be read is named, and the rest are there for review.
        auto *problems = control<QListWidget>(*review, "lbProblems");
        QCOMPARE(problems->count(), 1);
        QVERIFY(problems->item(0)->text().startsWith(QStringLiteral("пропал.png: ")));

        // The page with the doubtful box comes first though it was scanned second.
        auto *pages = control<QListWidget>(*review, "lbPages");
        QCOMPARE(pages->count(), 2);
        QVERIFY(pages->item(0)->text().contains(QStringLiteral("второй.png")));
        QVERIFY(pages->item(0)->text().contains(QStringLiteral("сомнительных клеток: 1")));
        QVERIFY(pages->item(1)->text().contains(QStringLiteral("Белова")));

        // The sheet that needs nobody is written at once; the doubtful one stays.
        control<QPushButton>(*review, "sbSave")->click();
        // The folder is derived from the test's path, so the counts of attempts hold only while no
        // other case saves attempts for the same test.
        const QString folder = defaultResultsFolder(m_testPath);
        QCOMPARE(attemptFilesIn(folder).size(), 1);
        QCOMPARE(prompts.plainMessages.size(), 1);
        QCOMPARE(review->sheets().size(), 1u);
        QCOMPARE(pages->count(), 1);

        // A click on the doubtful box marks it.
        auto *view = control<SheetPageView>(*review, "sheetPageView");
        // Saving removed the clear sheet, so the doubtful one moved from index 1 to 0 and the
        // earlier reference must not be used any more.
        const StudentSheet &left = review->sheets()[0];
        // The box's centre goes from millimetres to the scan's coordinates through the fit, then
        // to the widget's through pageToView().
        const QPointF centre =
            pagePoint(left.pages.front().fit, boxOf(left, greyed).placeMm.center());
        const QPoint click = view->pageToView().map(centre).toPoint();
        QTest::mouseClick(view, Qt::LeftButton, {}, click);
        QCOMPARE(boxOf(left, greyed).state, BoxState::Marked);
        // Closing now would lose the correction: the teacher is asked, and stays.
        review->close();
        QCOMPARE(prompts.questions.size(), 1);
        QVERIFY(review->isVisible());

        // Number 5 is not in the class list: the student is chosen from it, the name retyped.
        auto *classChoice = control<QComboBox>(*review, "cbClassList");
        // End picks the last entry, expected to be Петров; a pupil listed after him would break
        // the surname search below. The name is typed after the choice, so the attempt must keep
        // the list's class 9Б with the new name.
        classChoice->setFocus();
        QTest::keyClick(classChoice, Qt::Key_End);
        typeInto(control<QLineEdit>(*review, "edName"), QStringLiteral("Илья"));
        QVERIFY(control<QLabel>(*review, "lblReasons")->text().contains(QStringLiteral("записан")));

        control<QPushButton>(*review, "sbSave")->click();
        // Deletion may wait for the event loop, so this polls instead of checking once.
        QTRY_VERIFY(!review);
        const QStringList written = attemptFilesIn(folder);
        QCOMPARE(written.size(), 2);
        // Found by surname, so the order of the files in the folder does not matter.
        std::optional<Attempt> reviewed;
        for (const QString &name : written) {
            const AttemptReading reading = readAttemptFile(QDir(folder).filePath(name));
            QVERIFY2(reading.refusal.isEmpty(), qPrintable(reading.refusal));
            QVERIFY(reading.attempt);
            if (reading.attempt->student.surname == QStringLiteral("Петров"))
                reviewed = reading.attempt;
        }
        QVERIFY(reviewed);
        QCOMPARE(reviewed->student.name, QStringLiteral("Илья"));
        QCOMPARE(reviewed->student.className, QStringLiteral("9Б"));
        QCOMPARE(reviewed->pages, std::vector<QString>{QStringLiteral("второй.png")});
        const auto question =
            std::find_if(reviewed->questions.begin(), reviewed->questions.end(),
                         [&](const AnsweredQuestion &q) { return q.index == greyed.question; });
        QVERIFY(question != reviewed->questions.end());
        // The generated filling may have marked other boxes of this question, so only the clicked
        // answer is counted, and it must appear exactly once.
        QVERIFY(std::count(question->chosen.begin(), question->chosen.end(), greyed.answer) == 1);

        // The results window opened on the folder shows both attempts.
        const QList<ResultsWindow *> results = window.findChildren<ResultsWindow *>();
        // There were two saves, so more than one results window is allowed for; the last one found
        // must count both attempts.
        QVERIFY(!results.isEmpty());
        QCOMPARE(results.back()->read().attemptCount(), 2);
    }
};

QTEST_MAIN(SheetReviewTest)
#include "sheetreview_test.moc"
