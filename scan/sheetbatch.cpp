/*
 * Turns scanned files into students' sheets and a list of problems. SheetReader reads each page,
 * ties it to the test and keeps those that pass; groupPages gathers them by journal number, or by
 * scanning order where there is none; addSheet checks each group and adds either a sheet or a
 * problem. Reading and assembly write into the same SheetBatch, and reviewReasons then tells what
 * a person still has to settle.
 */
#include "scan/sheetbatch.h"

#include "model/apperror.h"
#include "paper/answerletters.h"
#include "scan/pagefile.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Reads scans against one test. It holds references to the test and the batch, so both must
// outlive it; kept pages gather in m_pages in scanning order, while failures go straight to the
// batch.
class SheetReader
{
public:
    SheetReader(const TTest &test, const QByteArray &testBytes, SheetBatch &batch)
        : m_test(test), m_digest(testFileDigest(testBytes)), m_batch(batch)
    {
    }

    void readFile(const QString &path)
    {
        // The inner catch gives up one page and goes on to the next; the outer one gives up a file
        // that cannot be opened.
        try {
            const PageFile file(path);
            for (int i = 0; i < file.pageCount(); ++i) {
                const PageSource source{path, i + 1};
                const QString where = source.name(file.pageCount() > 1);
                try {
                    readOne(file.page(i), source, where);
                } catch (const AppError &error) {
                    m_batch.problems.push_back({where, error.message()});
                }
            }
        } catch (const AppError &error) {
            m_batch.problems.push_back({QFileInfo(path).fileName(), error.message()});
        }
    }

    // Moves the pages out, so it belongs after the last readFile.
    std::vector<ScannedPage> takePages() { return std::move(m_pages); }

private:
    void readOne(const cv::Mat &grey, const PageSource &source, const QString &where)
    {
        const PageReading reading = readPage(grey);
        if (reading.problem != PageReading::Problem::None) {
            m_batch.problems.push_back({where, problemText(reading.problem)});
            return;
        }
        // Compared before the variant is built, as the code's shuffle and variant mean nothing for
        // another test.
        if (reading.code.digest != m_digest) {
            m_batch.problems.push_back({where, QStringLiteral("бланк другого теста")});
            return;
        }
        // The empty braces are the questions and the three pictures, filled in below.
        ScannedPage page{source,
                         where,
                         reading.code,
                         reading.located.fit,
                         journalNumber(reading.journal),
                         {},
                         {},
                         {},
                         {}};
        page.questions = questionMarks(reading, variant(reading.code));
        if (page.questions.empty()) {
            m_batch.problems.push_back(
                {where, QStringLiteral("число страниц в коде не совпадает с бланком теста")});
            return;
        }
        const SheetPage head = sheetPages({}).front();
        page.surname = handwriting(reading, head.surname);
        page.name = handwriting(reading, head.name);
        page.schoolClass = handwriting(reading, head.schoolClass);
        m_pages.push_back(std::move(page));
    }

    // Builds a variant on its first page and serves later pages from m_variants, keeping only the
    // last one makeVariants returns for code.variant. The reference stays valid as more are added,
    // since std::map does not move its elements.
    const PaperVariant &variant(const SheetCode &code)
    {
        const auto key = std::make_tuple(code.shuffleNumber, code.variant, code.firstAsWritten);
        auto found = m_variants.find(key);
        if (found == m_variants.end())
            found = m_variants
                        .emplace(key, makeVariants(m_test, code.variant, code.shuffleNumber,
                                                   code.firstAsWritten)
                                          .back())
                        .first;
        return found->second;
    }

    const TTest &m_test;
    QString m_digest;
    SheetBatch &m_batch;
    std::vector<ScannedPage> m_pages;
    std::map<std::tuple<quint64, int, bool>, PaperVariant> m_variants;
};

// The test itself needs no comparing here, as readOne has already turned away pages of another
// one.
bool sameSheet(const ScannedPage &a, const ScannedPage &b)
{
    return a.code.variant == b.code.variant && a.code.shuffleNumber == b.code.shuffleNumber;
}

bool holdsPage(const std::vector<ScannedPage> &pages, int page)
{
    return std::any_of(pages.begin(), pages.end(),
                       [page](const ScannedPage &p) { return p.code.page == page; });
}

QString whereAll(const std::vector<ScannedPage> &pages)
{
    QStringList names;
    for (const ScannedPage &page : pages)
        names << page.sourceName;
    return names.join(QStringLiteral("; "));
}

// Pages without a journal number go with the pages scanned just before them of the same sheet.
void groupPages(std::vector<ScannedPage> pages, std::map<int, std::vector<ScannedPage>> &numbered,
                std::vector<std::vector<ScannedPage>> &unnumbered)
{
    for (ScannedPage &page : pages) {
        if (page.journal.number) {
            numbered[*page.journal.number].push_back(std::move(page));
            continue;
        }
        // A repeated page number starts a new group, so pages 1, 2, 1, 2 of one variant make two
        // sheets. Each group gets its page right after it is made, so front() has one to look at.
        if (unnumbered.empty() || !sameSheet(unnumbered.back().front(), page) ||
            holdsPage(unnumbered.back(), page.code.page))
            unnumbered.emplace_back();
        unnumbered.back().push_back(std::move(page));
    }
}

// Adds the group as one sheet, or records one problem and drops it whole. pages must not be empty,
// as front() is read without a test; groupPages makes no empty group.
void addSheet(std::vector<ScannedPage> pages, std::optional<int> journal,
              const ClassList &classList, SheetBatch &batch)
{
    // Sorting brings equal page numbers together, so comparing neighbours is enough to find a
    // repeat.
    std::sort(pages.begin(), pages.end(),
              [](const ScannedPage &a, const ScannedPage &b) { return a.code.page < b.code.page; });
    for (std::size_t i = 1; i < pages.size(); ++i) {
        if (!sameSheet(pages[i], pages[0]) || pages[i].code.page == pages[i - 1].code.page) {
            // groupPages lets neither case into an unnumbered group, so journal holds a number
            // here.
            batch.problems.push_back(
                {whereAll(pages), QStringLiteral("номер по журналу %1 стоит на двух бланках")
                                      .arg(journal.value_or(0))});
            return;
        }
    }
    const int count = pages.front().code.pages;
    for (int page = 1; page <= count; ++page) {
        // Stops at the first gap: with pages 1 and 4 of 4, only page 2 is reported.
        if (!holdsPage(pages, page)) {
            batch.problems.push_back(
                {whereAll(pages), QStringLiteral("нет страницы %1 из %2").arg(page).arg(count)});
            return;
        }
    }
    StudentSheet sheet;
    sheet.variant = pages.front().code.variant;
    sheet.journal = journal;
    // Without a class list the number stands in for the surname; if a list lacks the number, the
    // surname stays empty and reviewReasons reports it.
    if (journal) {
        const auto listed = classList.find(*journal);
        if (listed != classList.end())
            sheet.student = listed->second;
        else if (classList.empty())
            sheet.student.surname = QStringLiteral("Номер %1").arg(*journal);
    }
    // Moved only now, since the checks and the variant above read from pages.
    sheet.pages = std::move(pages);
    batch.sheets.push_back(std::move(sheet));
}

} // namespace

QString PageSource::name(bool manyPages) const
{
    const QString fileName = QFileInfo(file).fileName();
    return manyPages ? QStringLiteral("%1, стр. %2").arg(fileName).arg(page) : fileName;
}

QStringList StudentSheet::reviewReasons() const
{
    QStringList reasons;
    // The number only matters for the name it gives: once a person names the student, it may
    // stay unread.
    if (!journal && student.surname.isEmpty())
        reasons << QStringLiteral("номер по журналу не прочитан");
    // Also holds when the number is unread, so such a sheet lists both reasons.
    if (student.surname.isEmpty())
        reasons << QStringLiteral("фамилия не известна");
    for (const ScannedPage &page : pages) {
        for (const QuestionMarks &question : page.questions) {
            for (std::size_t b = 0; b < question.boxes.size(); ++b) {
                if (question.boxes[b].state == BoxState::Doubtful)
                    reasons << QStringLiteral("%1: вопрос %2, клетка «%3» сомнительна (%4)")
                                   .arg(page.sourceName)
                                   .arg(question.position)
                                   .arg(answerLetter(int(b) + 1))
                                   .arg(question.boxes[b].darkness, 0, 'f', 2);
            }
        }
    }
    return reasons;
}

SheetBatch readSheets(const TTest &test, const QByteArray &testBytes, const QStringList &scans,
                      const ClassList &classList)
{
    SheetBatch batch;
    SheetReader reader(test, testBytes, batch);
    for (const QString &scan : scans)
        reader.readFile(scan);
    std::map<int, std::vector<ScannedPage>> numbered;
    std::vector<std::vector<ScannedPage>> unnumbered;
    // Grouping waits until all scans are read, so a numbered sheet's pages may come from several
    // files.
    groupPages(reader.takePages(), numbered, unnumbered);
    // The map runs in ascending order, so sheets come out by journal number, with the unnumbered
    // ones after them.
    for (auto &[journal, pages] : numbered)
        addSheet(std::move(pages), journal, classList, batch);
    for (std::vector<ScannedPage> &pages : unnumbered)
        addSheet(std::move(pages), std::nullopt, classList, batch);
    return batch;
}
