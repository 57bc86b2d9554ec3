/*
 * Fills generated answer sheets, saves them as image files and runs them through readSheets, then
 * compares the outcome with what was drawn. A batch splits into sheets that can be graded and
 * problems that name the scan and the reason. sheetAttempt turns a graded sheet into an attempt,
 * which one test also writes to a file and reads back. The fixture's page() keeps the marks it
 * draws by journal number, so pages have to be made before a test looks up the truth.
 */
#include "attempt/attemptfile.h"
#include "generatedsheets.h"
#include "model/grading.h"
#include "scan/greyimage.h"
#include "scan/sheetattempt.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int Questions = 70; // two pages a sheet
constexpr double Dpi = 150;

// A class's scans written as files the way a scanner leaves them, with the truth kept.
class ScannedClass : public testing::Test
{
protected:
    GeneratedSheets m_sheets{Questions, 2, 4242};
    std::mt19937 m_random{11};
    QTemporaryDir m_dir;
    // Leads from journal number, then question index and answer number as the test file counts
    // them, to the mark drawn there.
    std::map<int, std::map<std::pair<int, int>, StudentMark>> m_marksByJournal;

    cv::Mat page(int v, int pageNumber, int journal)
    {
        GeneratedSheets::Filling filling;
        const QImage image =
            m_sheets.fill(v, pageNumber, Dpi, m_random, filling, {journal, /*penOnly=*/true});
        // Merges this page into its sheet, so once both pages are made the entry holds the whole
        // sheet's marks.
        m_marksByJournal[journal].insert(filling.marks.begin(), filling.marks.end());
        return greyFromImage(image);
    }

    // Returns the full path. The extension picks the format, and several pages need one that can
    // hold them, such as TIFF.
    QString save(const QString &name, const std::vector<cv::Mat> &pages)
    {
        const QString path = m_dir.filePath(name);
        const std::string local = QFile::encodeName(path).toStdString();
        // EXPECT and not ASSERT, since ASSERT returns without a value and would not compile in a
        // function that returns one.
        EXPECT_TRUE(pages.size() > 1 ? cv::imwritemulti(local, pages)
                                     : cv::imwrite(local, pages[0]));
        return path;
    }

    SheetBatch read(const QStringList &scans, const ClassList &classList = {})
    {
        return readSheets(m_sheets.test(), m_sheets.testFileBytes(), scans, classList);
    }
};

// The result points into batch, so it is valid only while batch lives; it is null when no
// problem's place contains the text.
const SheetProblem *problemAbout(const SheetBatch &batch, const QString &where)
{
    for (const SheetProblem &problem : batch.problems) {
        if (problem.where.contains(where))
            return &problem;
    }
    return nullptr;
}

TEST_F(ScannedClass, badPagesAreNamedAndTheRestAreGraded)
{
    // One question more makes this a different test, so its sheet must be turned away although it
    // is properly filled in.
    GeneratedSheets otherTest(Questions + 1, 1, 99);
    GeneratedSheets::Filling ignored;
    cv::Mat coveredCode = page(2, 1, 9);
    // Whitens the right quarter of the top 300 rows, two inches at 150 dpi, to hide the sheet's
    // code.
    cv::rectangle(coveredCode, cv::Rect(coveredCode.cols * 3 / 4, 0, coveredCode.cols / 4, 300),
                  cv::Scalar(255), cv::FILLED);
    // Journal number 8 is split over two files and must still come out as one sheet. The files
    // after it each fail for a reason of their own.
    const QStringList scans = {
        save(QStringLiteral("класс.tiff"), {page(1, 1, 7), page(1, 2, 7), page(2, 1, 8)}),
        save(QStringLiteral("второй.png"), {page(2, 2, 8)}),
        save(QStringLiteral("чужой.png"),
             {greyFromImage(otherTest.fill(1, 1, Dpi, m_random, ignored))}),
        save(QStringLiteral("без-второй.png"), {page(1, 1, 12)}),
        save(QStringLiteral("код.png"), {coveredCode}),
        save(QStringLiteral("пусто.png"), {cv::Mat(1000, 700, CV_8UC1, cv::Scalar(250))}),
        m_dir.filePath(QStringLiteral("нет-такого.pdf")),
    };

    const SheetBatch batch = read(
        scans, {{7, {QStringLiteral("Белова"), QStringLiteral("Анна"), QStringLiteral("9Б")}}});

    ASSERT_EQ(batch.sheets.size(), 2u);
    EXPECT_EQ(batch.sheets[0].journal, 7);
    EXPECT_EQ(batch.sheets[0].student.surname, QStringLiteral("Белова"));
    EXPECT_EQ(batch.sheets[0].pages.size(), 2u);
    EXPECT_EQ(batch.sheets[1].journal, 8);
    EXPECT_EQ(batch.sheets[1].pages.back().sourceName, QStringLiteral("второй.png"));
    // Not in the class list, so a person names the student.
    EXPECT_EQ(batch.sheets[1].reviewReasons(), QStringList{QStringLiteral("фамилия не известна")});
    EXPECT_TRUE(batch.sheets[0].reviewReasons().isEmpty())
        << batch.sheets[0].reviewReasons().join(u'\n').toStdString();

    // Problems are looked up by file name, so the order in which they are reported is free; the
    // size check catches any extra one.
    const std::pair<const char *, const char *> expected[] = {
        {"чужой.png", "бланк другого теста"},   {"без-второй.png", "нет страницы 2 из 2"},
        {"код.png", "QR-код не читается"},      {"пусто.png", "не найдены угловые метки"},
        {"нет-такого.pdf", "Cannot open file"},
    };
    EXPECT_EQ(batch.problems.size(), std::size(expected));
    for (const auto &[where, reason] : expected) {
        const SheetProblem *problem = problemAbout(batch, QString::fromUtf8(where));
        ASSERT_NE(problem, nullptr) << where;
        EXPECT_TRUE(problem->reason.contains(QString::fromUtf8(reason)))
            << where << ": " << problem->reason.toStdString();
    }
}

TEST_F(ScannedClass, journalNumberOnTwoSheetsIsReported)
{
    const QStringList scans = {
        save(QStringLiteral("первый.tiff"), {page(1, 1, 5), page(1, 2, 5)}),
        save(QStringLiteral("второй.tiff"), {page(2, 1, 5), page(2, 2, 5)}),
    };
    const SheetBatch batch = read(scans);
    // Nothing tells which sheet really is number 5, so both are held back and a single problem
    // names both files.
    EXPECT_TRUE(batch.sheets.empty());
    ASSERT_EQ(batch.problems.size(), 1u);
    EXPECT_TRUE(batch.problems[0].reason.contains(QStringLiteral("номер по журналу 5")));
    EXPECT_TRUE(batch.problems[0].where.contains(QStringLiteral("первый.tiff")));
    EXPECT_TRUE(batch.problems[0].where.contains(QStringLiteral("второй.tiff")));
}

TEST_F(ScannedClass, attemptHoldsTheMarkedAnswersByTheFilesNumbers)
{
    // The sheet's second page comes first in the file, so the reading must go by what a page says
    // of itself and not by its place.
    const QStringList scans = {save(QStringLiteral("лист.tiff"), {page(2, 2, 3), page(2, 1, 3)})};
    const SheetBatch batch = read(scans);
    ASSERT_EQ(batch.sheets.size(), 1u);
    const QDateTime graded =
        QDateTime::fromString(QStringLiteral("2026-12-21T10:00:00+03:00"), Qt::ISODate);
    const Attempt attempt = sheetAttempt(batch.sheets[0], m_sheets.test(), QStringLiteral("ф.tsf"),
                                         m_sheets.testFileBytes(), graded);

    const auto &marks = m_marksByJournal[3];
    ASSERT_EQ(attempt.questions.size(), std::size_t(Questions));
    int right = 0;
    for (const AnsweredQuestion &question : attempt.questions) {
        // Only crosses are gathered as chosen answers; a question without one must come back with
        // an empty list.
        std::vector<qint32> drawn;
        for (const auto &[key, mark] : marks) {
            if (key.first == question.index && mark == StudentMark::Cross)
                drawn.push_back(key.second);
        }
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(question.chosen, drawn) << "question " << question.index;
        // shownAs counts from 1 within the printed variant: a question shown as 5 is entry 4 of
        // variant 2, the variant asked of page() above.
        EXPECT_EQ(question.answerOrder,
                  m_sheets.variant(2)[std::size_t(question.shownAs - 1)].answers);
        right += question.right ? 1 : 0;
    }
    EXPECT_EQ(attempt.source, AttemptSource::Sheet);
    EXPECT_EQ(attempt.correctCount, right);
    EXPECT_EQ(attempt.grade, gradeFor(m_sheets.test(), right));

    const QString path = writeSheetAttempt(attempt, QStringLiteral("пароль"), m_dir.path());
    // Reading takes just the path, so what is compared below has to be readable without the
    // password used for writing.
    const AttemptReading reading = readAttemptFile(path);
    ASSERT_TRUE(reading.attempt) << reading.refusal.toStdString();
    EXPECT_EQ(reading.attempt->questions, attempt.questions);
    EXPECT_EQ(reading.attempt->pages, std::vector<QString>({QStringLiteral("лист.tiff, стр. 2"),
                                                            QStringLiteral("лист.tiff, стр. 1")}));
}

// With the first variant as written every variant differs from the shuffled print's, so the
// sheets' code must say so: the first variant's boxes then stand for the answers in file order.
TEST(ScannedAsWritten, firstVariantReadsInTheTestsOwnOrder)
{
    GeneratedSheets sheets(Questions, 2, 4242, /*firstAsWritten=*/true);
    QTemporaryDir dir;
    std::mt19937 random(5);
    for (int v = 1; v <= 2; ++v) {
        std::vector<cv::Mat> pages;
        for (int p = 1; p <= sheets.pagesPerSheet(); ++p) {
            // Each variant gets its own journal number, v, since two sheets under one number would
            // be reported as a problem and not graded.
            GeneratedSheets::Filling filling;
            pages.push_back(
                greyFromImage(sheets.fill(v, p, Dpi, random, filling, {v, /*penOnly=*/true})));
        }
        const QString path = dir.filePath(QStringLiteral("вариант%1.tiff").arg(v));
        ASSERT_TRUE(cv::imwritemulti(QFile::encodeName(path).toStdString(), pages));
    }
    const SheetBatch batch = readSheets(sheets.test(), sheets.testFileBytes(),
                                        {dir.filePath(QStringLiteral("вариант1.tiff")),
                                         dir.filePath(QStringLiteral("вариант2.tiff"))},
                                        {});
    ASSERT_EQ(batch.sheets.size(), 2u);
    const QDateTime graded =
        QDateTime::fromString(QStringLiteral("2026-12-21T10:00:00+03:00"), Qt::ISODate);
    // The variant is taken from what the reader reported, so the check does not depend on the
    // order of the sheets in the batch.
    for (const auto &sheet : batch.sheets) {
        const Attempt attempt = sheetAttempt(sheet, sheets.test(), QStringLiteral("ф.tsf"),
                                             sheets.testFileBytes(), graded);
        for (const AnsweredQuestion &question : attempt.questions) {
            EXPECT_EQ(question.answerOrder,
                      sheets.variant(sheet.variant)[std::size_t(question.shownAs - 1)].answers)
                << "variant " << sheet.variant << ", question " << question.index;
        }
    }
    // Builds 1, 2, 3 and so on up to the number of answers. Comparing it with variant 1 shows that
    // the order matched in the loop above was the file's own and not another shuffle.
    std::vector<qint32> fileOrder;
    for (qint32 k = 1; k <= qint32(sheets.variant(1)[0].answers.size()); ++k)
        fileOrder.push_back(k);
    EXPECT_EQ(sheets.variant(1)[0].answers, fileOrder);
}

} // namespace
