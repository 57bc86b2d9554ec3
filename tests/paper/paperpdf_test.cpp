#include "model/apperror.h"
#include "paper/answerletters.h"
#include "paper/booklet.h"
#include "paper/paperpdf.h"
#include "tests/paper/paperreading.h"
#include "tests/paper/papertests.h"
#include "tests/paper/pdftext.h"
#include "tests/support/corefixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

struct PrintCase
{
    int questions;
    int variants;
    quint64 shuffleNumber;
    bool byOrder;
};

std::ostream &operator<<(std::ostream &os, const PrintCase &c)
{
    return os << c.questions << " questions, " << c.variants << " variants, shuffle number "
              << c.shuffleNumber << (c.byOrder ? ", in order" : "");
}

PaperOptions keyOnly(int variants, quint64 shuffleNumber)
{
    PaperOptions options;
    options.variants = variants;
    options.shuffleNumber = shuffleNumber;
    options.answerSheet = false;
    return options;
}

QStringList printedPages(const TTest &test, const PaperOptions &options)
{
    const Booklet booklet = buildBooklet(test, options);
    return pdfPages(renderPdf(*booklet.document, options.paper, test.TestName));
}

std::set<int> correctAnswers(const TQuestion &q)
{
    std::set<int> correct;
    for (int k = 1; k <= answersInUse(q); ++k) {
        if (isMarkedCorrect(q.ARight, k))
            correct.insert(k);
    }
    return correct;
}

class PrintedPaperTest : public testing::TestWithParam<PrintCase>
{
};

} // namespace

TEST_P(PrintedPaperTest, variantsHoldEveryQuestionOnceAndTheKeyPointsAtTheCorrectAnswers)
{
    const PrintCase c = GetParam();
    const TTest test = paperTest(c.questions, c.byOrder);
    const QStringList pages = printedPages(test, keyOnly(c.variants, c.shuffleNumber));
    const ReadPaper paper = readPaper(pages);
    ASSERT_EQ(paper.variants.size(), std::size_t(c.variants));
    ASSERT_EQ(paper.keys.size(), std::size_t(c.variants));
    EXPECT_TRUE(pages.join(u' ').contains(QString::number(c.shuffleNumber)));

    bool someVariantReordered = false;
    for (int v = 0; v < c.variants; ++v) {
        const std::vector<ReadQuestion> &questions = paper.variants[v];
        ASSERT_EQ(questions.size(), std::size_t(c.questions)) << "variant " << v + 1;
        ASSERT_EQ(paper.keys[v].size(), std::size_t(c.questions)) << "variant " << v + 1;
        std::vector<int> numbers;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const ReadQuestion &read = questions[i];
            const TQuestion &q = test.Questions[read.number - 1];
            EXPECT_EQ(read.position, int(i) + 1);
            numbers.push_back(read.number);
            // The answers printed are the question's own, each once, lettered in order.
            QStringList letters;
            std::set<int> printed;
            for (int k = 1; k <= q.ACount; ++k)
                letters << answerLetter(k);
            EXPECT_EQ(read.letters, letters) << "question " << read.number;
            std::set<int> marked;
            for (auto it = read.answers.begin(); it != read.answers.end(); ++it) {
                EXPECT_EQ(it->first, read.number);
                printed.insert(it->second);
            }
            EXPECT_EQ(int(printed.size()), q.ACount) << "question " << read.number;
            for (const QString &letter : paper.keys[v][i]) {
                ASSERT_TRUE(read.answers.contains(letter)) << letter.toStdString();
                marked.insert(read.answers[letter].second);
            }
            EXPECT_EQ(marked, correctAnswers(q))
                << "variant " << v + 1 << ", question " << read.number;
        }
        std::vector<int> inOrder(numbers.size());
        std::iota(inOrder.begin(), inOrder.end(), 1);
        if (c.byOrder || v == 0) {
            EXPECT_EQ(numbers, inOrder) << "variant " << v + 1;
        }
        someVariantReordered = someVariantReordered || numbers != inOrder;
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, inOrder) << "variant " << v + 1;
    }
    EXPECT_EQ(someVariantReordered, !c.byOrder && c.variants > 1);
}

INSTANTIATE_TEST_SUITE_P(ShuffleNumbersAndCounts, PrintedPaperTest,
                         testing::Values(PrintCase{1, 1, 0, false}, PrintCase{6, 3, 42, false},
                                         PrintCase{12, 2, 7, true}, PrintCase{25, 4, 99, false},
                                         PrintCase{30, 10, 18446744073709551557u, false},
                                         PrintCase{40, 5, 3, true}));

TEST(PaperPdfTest, sameShuffleNumberGivesTheSameTextAndAnotherShuffleNumberAnother)
{
    const TTest test = paperTest(15);
    PaperOptions options = keyOnly(3, 555);
    options.answerSheet = true;
    const QStringList first = printedPages(test, options);
    EXPECT_EQ(printedPages(test, options), first);
    options.shuffleNumber = 556;
    EXPECT_NE(printedPages(test, options), first);
}

TEST(PaperPdfTest, eachVariantSheetAndKeyBeginsANumberedPage)
{
    PaperOptions options = keyOnly(3, 8);
    options.answerSheet = true;
    const QStringList pages = printedPages(paperTest(4), options);
    QStringList starts;
    for (int i = 0; i < pages.size(); ++i) {
        const QStringList lines = pages[i].split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << "page " << i + 1;
        EXPECT_EQ(lines.last().trimmed(), QString::number(i + 1)) << "page number";
        starts << lines.first();
    }
    const QString name = QStringLiteral("Контрольная по физике");
    const QString sheet = QStringLiteral("Бланк ответов");
    EXPECT_EQ(starts, QStringList({name, sheet, name, sheet, name, sheet,
                                   QStringLiteral("Ключ для учителя")}));
}

TEST(PaperPdfTest, textIsCyrillicAndThePasswordStaysOff)
{
    const QString text = printedPages(paperTest(3), keyOnly(2, 1)).join(u'\f');
    EXPECT_TRUE(text.contains(QStringLiteral("(выберите все верные ответы)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Фамилия")));
    EXPECT_FALSE(text.contains(QStringLiteral("секрет-пароль")));
}

TEST(PaperPdfTest, paperSizeAndLargeFontShapeThePages)
{
    const TTest test = paperTest(20);
    const Booklet booklet = buildBooklet(test, keyOnly(1, 1));
    EXPECT_TRUE(renderPdf(*booklet.document, PaperSize::A4, {})
                    .contains("/MediaBox [0 0 595.000000 842.000000]"));
    EXPECT_TRUE(renderPdf(*booklet.document, PaperSize::Letter, {})
                    .contains("/MediaBox [0 0 612.000000 792.000000]"));
    PaperOptions large = keyOnly(1, 1);
    large.largeFont = true;
    EXPECT_GT(printedPages(test, large).size(), printedPages(test, keyOnly(1, 1)).size());
}

TEST(PaperPdfTest, savedFileIsThePdfAndAFailedSaveLeavesNoFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paper.pdf"));
    const QStringList problems = savePaperPdf(paperTest(3), keyOnly(2, 4), path);
    EXPECT_TRUE(problems.isEmpty());
    const QByteArray pdf = readBytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(readPaper(pdfPages(pdf)).variants.size(), 2u);

    const QString nowhere = folder.filePath(QStringLiteral("missing/paper.pdf"));
    try {
        savePaperPdf(paperTest(3), keyOnly(1, 4), nowhere);
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_TRUE(
            error.message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(nowhere)))
            << error.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}
