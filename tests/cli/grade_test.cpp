/*
 * Draws filled answer sheets, hands them to the tool's grade command as a scanned PDF and a PNG,
 * and reads back the attempt files it writes. Two students fill the sheets of one test, and a page
 * from another test is mixed in to show that it is named and skipped without losing the rest.
 * Names come from a class list by journal number, so the surnames in the attempts show that sheets
 * and list were matched. A second case checks that the results folder is required.
 */
#include "attempt/attemptfile.h"
#include "tests/cli/toolrun.h"
#include "tests/scan/generatedsheets.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Used both to draw the sheets and as the PDF's resolution, so one image pixel is one PDF unit and
// the pages keep their true size.
constexpr double Dpi = 150;

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is closed when this object goes out of scope, so the bytes are on disk before the
    // tool is started.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The pages as a scanner's PDF: one picture a page.
void writeScanPdf(const QString &path, const std::vector<QImage> &pages)
{
    QPdfWriter writer(path);
    writer.setResolution(int(Dpi));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    // Declared after the writer and so destroyed before it, which ends the painting and completes
    // the PDF while the writer still exists.
    QPainter painter(&writer);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The writer begins with a page already open, so a new one is asked for only between
        // images; otherwise the PDF would start with a blank page.
        if (i > 0)
            writer.newPage();
        painter.drawImage(QRect(QPoint(), pages[i].size()), pages[i]);
    }
}

TEST(GradeCommand, writesOneAttemptPerStudentAndNamesTheForeignPage)
{
    QTemporaryDir dir;
    GeneratedSheets sheets(70, 2, 77);
    const QString test = dir.filePath(QStringLiteral("физика.tsf"));
    writeFile(test, sheets.testFileBytes());
    // A fixed seed draws the same sheets on every run, so a failure can be repeated.
    std::mt19937 random(1);
    GeneratedSheets::Filling filling;
    std::vector<QImage> pages;
    // Four pages in all, two for each of journal numbers 1 and 2, which must be joined into two
    // attempts.
    for (const int journal : {1, 2}) {
        for (const int page : {1, 2})
            pages.push_back(sheets.fill(journal, page, Dpi, random, filling, {journal, true}));
    }
    const QString scan = dir.filePath(QStringLiteral("скан.pdf"));
    writeScanPdf(scan, pages);
    GeneratedSheets other(20, 1, 5);
    const QString foreign = dir.filePath(QStringLiteral("чужой.png"));
    ASSERT_TRUE(other.fill(1, 1, Dpi, random, filling).save(foreign));
    const QString list = dir.filePath(QStringLiteral("класс.csv"));
    // The numbers in the first column are the journal numbers put on the sheets above.
    writeFile(list, "номер;фамилия;имя;класс\n1;Белова;Анна;9Б\n2;Орлов;Пётр;9Б\n");
    const QString results = dir.filePath(QStringLiteral("результаты"));

    const ToolRun run =
        runTool({QStringLiteral("grade"), test, scan, foreign, QStringLiteral("--results"), results,
                 QStringLiteral("--class-list"), list});

    const QString out = QString::fromUtf8(run.out);
    // One page was not read, so the code is 1 although both students' attempts are written.
    EXPECT_EQ(run.exitCode, 1) << out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Не прочитано: чужой.png: бланк другого теста")))
        << out.toStdString();
    const QStringList files = attemptFilesIn(results);
    ASSERT_EQ(files.size(), 2) << out.toStdString();
    QStringList surnames;
    for (const QString &file : files) {
        const AttemptReading reading = readAttemptFile(file);
        ASSERT_TRUE(reading.attempt) << reading.refusal.toStdString();
        EXPECT_EQ(reading.attempt->source, AttemptSource::Sheet);
        EXPECT_EQ(reading.attempt->test.file, QStringLiteral("физика.tsf"));
        EXPECT_EQ(reading.attempt->questions.size(), 70u);
        surnames << reading.attempt->student.surname;
    }
    // Sorted so that the check does not depend on the order in which the attempt files are listed.
    surnames.sort();
    EXPECT_EQ(surnames, QStringList({QStringLiteral("Белова"), QStringLiteral("Орлов")}));
}

TEST(GradeCommand, withoutResultsFolderIsAUsageError)
{
    // Neither file is created here, since the command line has to be refused for the absent
    // option.
    const ToolRun run =
        runTool({QStringLiteral("grade"), QStringLiteral("t.tsf"), QStringLiteral("scan.pdf")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral("--results")));
}

} // namespace
