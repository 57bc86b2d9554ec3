// Question files made to attack the readers: what each gives, what it says and how much memory
// it takes. How soon each ends is the formats benchmark's to measure.
#include "formats/common/importfile.h"
#include "formats/common/questioncollector.h"
#include "model/apperror.h"
#include "model/test.h"
#include "tests/formats/importsummary.h"
#include "tests/support/hostilequizzes.h"
#include "tests/support/residentmemory.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct Measured
{
    qint64 grownKiB = 0;
    std::optional<ImportResult> result;
    QString message;
};

Measured measureImport(const QByteArray &bytes, const QString &fileName)
{
    Measured measured;
    const qint64 before = resetPeakResidentKiB();
    try {
        measured.result = importQuestionBytes(bytes, fileName);
    } catch (const AppError &error) {
        measured.message = error.message();
    }
    measured.grownKiB = peakResidentKiB() - before;
    return measured;
}

// Each input below took from a few hundred megabytes to some gigabytes before its reader kept
// to a bound.
constexpr qint64 BoundKiB = 96 * 1024 * SanitizedMemoryFactor;

struct HostileCase
{
    const char *what;
    QByteArray bytes;
    const char *fileName;
    QStringList questions;
    QStringList problems;
};

TEST(HostileImport, answerFloodsAreCountedWithoutBeingKept)
{
    constexpr qsizetype Count = 4'000'000;
    const HostileCase cases[] = {
        {"GIFT, marks without answers",
         giftWithTildes(Count),
         "q.gift",
         {},
         {"1: ответов 4000001, а у вопроса их может быть не больше шести"}},
        {"Aiken, choice lines",
         "Вопрос\n" + QByteArray("A. да\n").repeated(Count) + "ANSWER: A\n",
         "q.txt",
         {},
         {"1: ответов 4000000, а у вопроса их может быть не больше шести"}},
        {"numbered, answer lines",
         "1. Вопрос\n" + QByteArray("*а) да\n").repeated(Count),
         "numbered.txt",
         {},
         {"1: ответов 4000000, а у вопроса их может быть не больше шести"}},
    };
    for (const HostileCase &c : cases) {
        const Measured measured = measureImport(c.bytes, QString::fromUtf8(c.fileName));
        ASSERT_TRUE(measured.result.has_value()) << c.what << measured.message.toStdString();
        EXPECT_EQ(questionSummaries(*measured.result), c.questions) << c.what;
        EXPECT_EQ(problemSummaries(*measured.result), c.problems) << c.what;
        EXPECT_LT(measured.grownKiB, BoundKiB) << c.what;
    }
}

// A text of millions of lines comes whole, each line in its place.
TEST(HostileImport, textOfMillionsOfLinesIsTakenWhole)
{
    constexpr qsizetype Lines = 3'000'000;
    const struct
    {
        const char *what;
        QByteArray bytes;
        const char *fileName;
        QString text;
    } cases[] = {
        {"Aiken", aikenWithTextLines(Lines), "q.txt",
         QStringLiteral("Q\r\n").repeated(Lines).chopped(2)},
        {"numbered", numberedWithTextLines(Lines), "q.txt",
         QStringLiteral("Q") + QStringLiteral("\r\nq").repeated(Lines)},
        // A line end in GIFT is a space; "\n" written out is the break.
        {"GIFT", giftWithTextLines(Lines), "q.gift",
         QStringLiteral("Q ").repeated(Lines).chopped(1)},
        {"Moodle XML", moodleWithTextLines(Lines, "plain_text", "q\n"), "q.xml",
         QStringLiteral("q\r\n").repeated(Lines).chopped(2)},
    };
    for (const auto &c : cases) {
        const Measured measured = measureImport(c.bytes, QString::fromUtf8(c.fileName));
        ASSERT_TRUE(measured.result.has_value()) << c.what << measured.message.toStdString();
        ASSERT_EQ(measured.result->questions.size(), 1u) << c.what;
        const TQuestion &q = measured.result->questions[0].question;
        EXPECT_TRUE(q.QText == c.text) << c.what << ": " << q.QText.size() << " characters";
        TQuestion answers = q;
        answers.QText.clear();
        EXPECT_EQ(questionSummary(answers), QStringLiteral(" | +да | -нет")) << c.what;
        EXPECT_LT(measured.grownKiB, BoundKiB) << c.what;
    }
}

// A file of more questions than a question bank holds is refused before it costs gigabytes:
// numbered text kept every question until its end, some 350 bytes each.
TEST(HostileImport, fileOfTooManyQuestionsIsRefused)
{
    const struct
    {
        const char *fileName;
        QByteArray before;
        QByteArray question;
        QByteArray after;
    } cases[] = {
        {"q.gift", "", "Q {=a ~b}\n\n", ""},
        {"q.txt", "", "Q\nA. a\nB. b\nANSWER: A\n", ""},
        {"numbered.txt", "", "1. Q\n*а) a\nб) b\n", ""},
        {"q.xml", "<quiz>", GoodQuestion, "</quiz>"},
    };
    for (const auto &c : cases) {
        const QString fileName = QString::fromUtf8(c.fileName);
        const auto file = [&](qint64 questions) {
            return c.before + c.question.repeated(questions) + c.after;
        };
        const Measured atLimit = measureImport(file(MaxQuestionsInFile), fileName);
        ASSERT_TRUE(atLimit.result.has_value()) << c.fileName << atLimit.message.toStdString();
        EXPECT_EQ(atLimit.result->questions.size(), std::size_t(MaxQuestionCount)) << c.fileName;
        EXPECT_EQ(atLimit.result->questionsLeftOver, MaxQuestionsInFile - MaxQuestionCount)
            << c.fileName;

        const Measured over = measureImport(file(MaxQuestionsInFile + 1), fileName);
        EXPECT_FALSE(over.result.has_value()) << c.fileName;
        EXPECT_EQ(over.message, QStringLiteral("В файле больше 100000 вопросов: такой файл не "
                                               "читается, а в тест можно взять не больше 200"))
            << c.fileName;
    }
    const Measured numbered =
        measureImport(QByteArray("1.\n").repeated(3'000'000), QStringLiteral("numbered.txt"));
    EXPECT_FALSE(numbered.result.has_value());
    EXPECT_LT(numbered.grownKiB, BoundKiB);
}

// A question takes one picture: past the first few a text names, none is looked for.
TEST(HostileImport, textOfManyPicturesIsTakenWithoutThem)
{
    constexpr qsizetype Count = 200'000;
    const struct
    {
        const char *what;
        QByteArray bytes;
        QStringList notes;
    } cases[] = {
        {"pictures not in the file",
         quizWithImages(Count, "@@PLUGINFILE@@/a.png"),
         {"Вопрос на строке 3: картинки, на которую ссылается текст, нет в файле; вопрос взят "
          "без неё"}},
        {"pictures that do not read",
         quizWithImages(Count, "data:image/png;base64,AAAA"),
         {"Вопрос на строке 3: картинок несколько, взята первая из читаемых",
          "Вопрос на строке 3: картинку не удалось прочитать (нужен PNG, JPEG, GIF или BMP); "
          "вопрос взят без неё"}},
    };
    for (const auto &c : cases) {
        const Measured measured = measureImport(c.bytes, QStringLiteral("quiz.xml"));
        ASSERT_TRUE(measured.result.has_value()) << c.what << measured.message.toStdString();
        EXPECT_EQ(
            questionSummaries(*measured.result),
            QStringList({QStringLiteral("Первый | +да | -нет"), QStringLiteral(" | +да | -нет")}))
            << c.what;
        EXPECT_EQ(measured.result->notes, c.notes) << c.what;
        EXPECT_LT(measured.grownKiB, BoundKiB) << c.what;
    }
}

// Qt's reader gives a text only whole and spends as long on every "&lt;" in it: a text of
// millions took seconds and half a gigabyte. Real ones, with far fewer, come whole.
TEST(HostileImport, textOfMillionsOfReferencesEndsTheRead)
{
    const QByteArray line = "q&lt;br&gt;";
    constexpr qsizetype Taken = 400'000;
    const Measured taken =
        measureImport(moodleWithTextLines(Taken, "html", line), QStringLiteral("q.xml"));
    ASSERT_TRUE(taken.result.has_value()) << taken.message.toStdString();
    ASSERT_EQ(taken.result->questions.size(), 1u);
    EXPECT_TRUE(taken.result->questions[0].question.QText ==
                QStringLiteral("q\r\n").repeated(Taken).chopped(2));
    EXPECT_LT(taken.grownKiB, BoundKiB);

    const Measured refused = measureImport(quizWithSecondQuestionText(line.repeated(5'000'000)),
                                           QStringLiteral("q.xml"));
    ASSERT_TRUE(refused.result.has_value()) << refused.message.toStdString();
    EXPECT_EQ(questionSummaries(*refused.result), QStringList(u"Первый | +да | -нет"_qs));
    EXPECT_EQ(problemSummaries(*refused.result),
              QStringList(u"3: в тексте больше 1000000 ссылок на знаки (&lt;, &amp; и подобных); "
                          "отсюда до конца файл не прочитан"_qs));
    EXPECT_LT(refused.grownKiB, BoundKiB);
}

} // namespace
