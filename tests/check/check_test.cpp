/*
 * Checks that the test checker reports exactly the expected problems, in its expected order and
 * wording. A table of cases each changes one clean ten-question test and compares the whole
 * problem list. Separate tests then cover how texts are compared, agreement with the save's own
 * error, severities and extreme grading bounds. The last ones hold a TestChecker over a test that
 * keeps changing and compare its re-check of one question with a full check.
 */
#include "check/headerrules.h"
#include "check/questionrules.h"
#include "check/testchecker.h"
#include "model/apperror.h"
#include "testfile/writer.h"
#include "tests/support/corefixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>

// GoogleTest finds PrintTo through the argument's own namespace, so this one has to stand outside
// the unnamed namespace below; without it a failed comparison would show a Problem as raw bytes.
inline void PrintTo(const Problem &p, std::ostream *os)
{
    *os << "{rule " << int(p.rule) << ", question " << p.question << ", answer " << p.answer << ", "
        << p.text.toStdString() << '}';
}

namespace {

// Answers for every question that no picture file lies beside the test, so the cases do not depend
// on any folder.
const PictureFileOf noPictures = [](qint32) { return PictureFile{}; };

// One row of the table: change is applied to a clean test, and expected is the full list in order,
// so an extra problem fails the case just as a missing one does.
struct Case
{
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only letters
    // and digits.
    const char *name;
    std::function<void(TTest &)> change;
    std::vector<Problem> expected;
    PictureFileOf pictures = noPictures;
};

// Stands inside the unnamed namespace because Case does; a failing case is then shown by its name.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// Ten default questions and the default grading: nothing wrong until a case changes it.
TTest cleanTest()
{
    // The cases rely on these defaults: two answers in use per question, and a Max2 of 1. Setting
    // Max3 to 1 as well makes grade 3 run from 2 to 1, which is called empty; a Max4 of 13 makes
    // grade 5 run from 14 to 10, which is called reversed.
    return freshTest(10, QStringLiteral("t.tsf"));
}

// The table's tests run under the suite name OneRecordPerRule/CheckRules, so the plain tests named
// CheckRules further down do not clash with this fixture.
class CheckRules : public testing::TestWithParam<Case>
{
};

TEST_P(CheckRules, listsExactlyTheProblems)
{
    TTest test = cleanTest();
    GetParam().change(test);
    EXPECT_EQ(checkTest(test, GetParam().pictures), GetParam().expected);
}

// Question 10's picture file is there, but the picture reader refuses it.
const PictureFileOf tenthUnreadable = [](qint32 n) {
    // The second field carries the reader's error, and its text has to reappear at the end of the
    // UnreadablePicture message.
    return n == 10 ? PictureFile{true, QStringLiteral("Stream read error")} : PictureFile{};
};

// This character lies above U+FFFF and takes two QChars, so the message is right only if the pair
// is put together as U+1F600 and not reported by halves.
const QString emoji = QString::fromUcs4(U"\U0001F600", 1);

INSTANTIATE_TEST_SUITE_P(
    OneRecordPerRule, CheckRules,
    testing::Values(
        Case{"none", [](TTest &) {}, {}},
        Case{"noCorrectAnswer",
             [](TTest &record) { record.question(2).ARight.clear(); },
             {{Rule::NoCorrectAnswer, 2, 0, "не отмечен ни один верный ответ"}}},
        Case{"markOnlyBeyondTheCountIsNoCorrectAnswer",
             [](TTest &record) { record.question(4).ARight = QStringLiteral("3;"); },
             {{Rule::NoCorrectAnswer, 4, 0, "не отмечен ни один верный ответ"}}},
        Case{"emptyAnswerInUse",
             [](TTest &record) { record.question(3).Answers[1] = QStringLiteral("  "); },
             {{Rule::EmptyAnswer, 3, 2, "ответ 2 пуст"}}},
        Case{"emptyAnswerBeyondTheCountIsFine",
             [](TTest &record) { record.question(3).Answers[2].clear(); },
             {}},
        Case{"sameAnswerIgnoringCaseAndSpaces",
             [](TTest &record) {
                 // The third answer has to be brought into use first, since answers beyond ACount
                 // are not checked.
                 record.question(1).ACount = 3;
                 // Trimmed and case-folded, this equals the first answer. The problem is put on
                 // the later answer, 3, and names the earlier one.
                 record.question(1).Answers[2] = QStringLiteral(" оТВЕТ 1 ");
             },
             {{Rule::SameAnswerTwice, 1, 3, "ответ 3 повторяет ответ 1"}}},
        Case{
            "characterTheFileCannotHold",
            [](TTest &record) { record.question(4).Answers[0] = QStringLiteral("Ответ ") + emoji; },
            {{Rule::Unencodable, 4, 1,
              "Символ «" + emoji +
                  "» (U+1F600) нельзя сохранить (вопрос 4, ответ 1): файл теста хранится в "
                  "кодировке Windows-1251, в которой этого символа нет"}}},
        Case{"characterTheFileCannotHoldInTheHeader",
             [](TTest &record) { record.Res3 = QStringLiteral("Удовл. ✓"); },
             {{Rule::Unencodable, 0, 0,
               "Символ «✓» (U+2713) нельзя сохранить (название оценки 3): файл теста хранится "
               "в кодировке Windows-1251, в которой этого символа нет"}}},
        Case{"everyAnswerCorrect",
             [](TTest &record) { record.question(5).ARight = QStringLiteral("1;2;"); },
             {{Rule::AllAnswersCorrect, 5, 0, "все ответы отмечены верными"}}},
        Case{"sameQuestionTwice",
             [](TTest &record) {
                 record.question(7) = record.question(2);
                 // The copy took over question 2's Index, so its own number is put back.
                 record.question(7).Index = 7;
                 // Spaces at the end must not hide the repetition. Both questions are reported,
                 // each naming the other.
                 record.question(7).QText += QStringLiteral("  ");
             },
             {{Rule::SameQuestionTwice, 2, 0, "тот же вопрос, что и вопрос 7"},
              {Rule::SameQuestionTwice, 7, 0, "тот же вопрос, что и вопрос 2"}}},
        Case{"sameTextOtherAnswersIsNotTheSameQuestion",
             [](TTest &record) {
                 // Only the text is repeated; with one answer different the two questions must not
                 // count as the same.
                 record.question(7).QText = record.question(2).QText;
                 record.question(7).Answers[1] = QStringLiteral("Другой");
             },
             {}},
        Case{"textsThatDifferOnlyAtTheEndAreNotTheSame",
             [](TTest &record) {
                 // In each pair the first text has 8 characters and the second is the same text
                 // with its last character doubled, so a comparison that overlooked the length or
                 // the tail would wrongly match them.
                 const QString texts[][2] = {
                     {QStringLiteral("Вопрос 1"), QStringLiteral("Вопрос 11")},
                     {QStringLiteral("abcdefgh"), QStringLiteral("abcdefghh")}};
                 for (int pair = 0; pair < 2; ++pair) {
                     for (int side = 0; side < 2; ++side) {
                         // Pair 0 goes to questions 1 and 2, pair 1 to questions 3 and 4.
                         TQuestion &q = record.question(1 + pair * 2 + side);
                         q.QText = texts[pair][side];
                         // The same two answers go into all four questions, which leaves the text
                         // as the only difference.
                         q.Answers[0] = QStringLiteral("да");
                         q.Answers[1] = QStringLiteral("нет");
                     }
                 }
             },
             {}},
        Case{"noTime",
             [](TTest &record) { record.question(6).Time = 0; },
             {{Rule::NoTime, 6, 0, "на ответ дано 0 секунд"}}},
        Case{"emptyQuestionText",
             [](TTest &record) { record.question(8).QText = QStringLiteral(" \r\n "); },
             {{Rule::EmptyQuestionText, 8, 0, "текст вопроса пуст"}}},
        Case{"gradeBandEmpty",
             [](TTest &record) { record.Max3 = record.Max2; },
             {{Rule::GradingBand, 0, 0, "оценка 3: диапазон от 2 до 1 пуст"}}},
        Case{"gradeBandReversed",
             [](TTest &record) { record.Max4 = 13; },
             {{Rule::GradingBand, 0, 0,
               "оценка 5: диапазон от 14 до 10 перевёрнут: нижняя граница выше верхней"}}},
        Case{"negativeBoundEmptiesGradeTwo",
             [](TTest &record) { record.Max2 = -1; },
             {{Rule::GradingBand, 0, 0, "оценка 2: диапазон от 0 до -1 пуст"}}},
        Case{"tickedPictureWithoutFile",
             [](TTest &record) { record.question(9).HasImage = true; },
             {{Rule::TickedPictureMissing, 9, 0,
               "отмечено «Наличие рисунка», но файла bitmap9.bmp рядом с тестом нет"}}},
        Case{"pictureFileWithBoxUnticked",
             [](TTest &) {},
             {{Rule::UntickedPictureFile, 10, 0,
               "рядом с тестом лежит рисунок bitmap10.bmp, но «Наличие рисунка» не отмечено"}},
             [](qint32 n) {
                 // Only question 10 has a file, and the empty second field means the reader
                 // accepts it.
                 return PictureFile{n == 10, {}};
             }},
        Case{"tickedPictureWithFileIsFine",
             [](TTest &record) { record.question(10).HasImage = true; },
             {},
             [](qint32 n) {
                 return PictureFile{n == 10, {}};
             }},
        Case{"tickedPictureTheReaderRefuses",
             [](TTest &record) { record.question(10).HasImage = true; },
             {{Rule::UnreadablePicture, 10, 0,
               "отмечено «Наличие рисунка», но файл bitmap10.bmp не читается как рисунок: "
               "Stream read error"}},
             tenthUnreadable},
        Case{"untickedFileTheReaderRefusesIsOnlySeenBeside",
             [](TTest &) {},
             {{Rule::UntickedPictureFile, 10, 0,
               "рядом с тестом лежит рисунок bitmap10.bmp, но «Наличие рисунка» не отмечено"}},
             tenthUnreadable},
        Case{"errorsComeFirst",
             [](TTest &record) {
                 // The changes are made in mixed order on purpose. Questions 5 and 9 are expected
                 // ahead of the header and question 1, so neither the question number alone nor
                 // the order of the changes decides; within each of the two groups the numbers
                 // rise, the header counting as 0.
                 record.question(1).Time = 0;
                 record.Max2 = -1;
                 record.question(9).Answers[0].clear();
                 record.question(5).ARight.clear();
             },
             {{Rule::NoCorrectAnswer, 5, 0, "не отмечен ни один верный ответ"},
              {Rule::EmptyAnswer, 9, 1, "ответ 1 пуст"},
              {Rule::GradingBand, 0, 0, "оценка 2: диапазон от 0 до -1 пуст"},
              {Rule::NoTime, 1, 0, "на ответ дано 0 секунд"}}}),
    [](const testing::TestParamInfo<Case> &caseInfo) { return std::string(caseInfo.param.name); });

// Latin and Russian letters are folded without Qt; every text must still compare as Qt folds it.
TEST(CheckRules, textsCompareAsQtFoldsThem)
{
    // Many of these characters sit just outside the letter ranges, where a wrong bound would show:
    // @ and [ enclose A to Z, ` and { enclose a to z, U+040F comes right before А and U+0450 right
    // after я. The empty text and a two-QChar character are included too.
    const QString texts[] = {
        QStringLiteral("  Вопрос ЁЖ и ёж, AZ az @[`{ 09  "),
        QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"),
        QStringLiteral("Ѐ Ђ Ѓ Є Ѕ Ѡ Ґ ґ"), // Cyrillic beyond Russian
        QStringLiteral("СТРАССЕ Straße ΣΑΣ µ Ǆ İ"),
        QString(QChar(0x40F)) + QChar(0x450) + QChar(0x460) + QChar(0x3FF),
        QStringLiteral("Ответ ") + emoji,
        QString(),
    };
    for (const QString &text : texts)
        EXPECT_EQ(comparableText(text), text.trimmed().toCaseFolded()) << text.toStdString();
}

TEST(CheckRules, unencodableTextIsTheSavesOwnMessage)
{
    TTest test = cleanTest();
    test.question(3).QText = QStringLiteral("Вопрос ") + emoji;
    const std::vector<Problem> problems = checkTest(test, noPictures);
    // Stops the test here if the list is empty, since problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_APP_ERROR(testFileBytes(test), problems[0].text);
}

TEST(CheckRules, errorsAndWarningsAreTold)
{
    EXPECT_EQ(severityOf(Rule::SameAnswerTwice), Severity::Error);
    EXPECT_EQ(severityOf(Rule::Unencodable), Severity::Error);
    EXPECT_EQ(severityOf(Rule::SameQuestionTwice), Severity::Warning);
    EXPECT_EQ(severityOf(Rule::UntickedPictureFile), Severity::Warning);
    // A question number above 0 is put in front of the text; a header problem, with question 0, is
    // shown as its text alone.
    EXPECT_EQ(problemLine({Rule::NoTime, 6, 0, QStringLiteral("x")}),
              QStringLiteral("вопрос 6: x"));
    EXPECT_EQ(problemLine({Rule::GradingBand, 0, 0, QStringLiteral("y")}), QStringLiteral("y"));
}

TEST(CheckRules, extremeBoundsDoNotOverflow)
{
    // The second band starts one above the second argument, at 2147483648, which fits only in 64
    // bits; in 32 bits it would overflow. As that band ends at 0 it is reversed, while the first,
    // from 0 up to the huge bound, is still fine.
    const auto bands = gradingBands(200, std::numeric_limits<qint32>::max(), 0, 0);
    EXPECT_EQ(bands[1].from, qint64(std::numeric_limits<qint32>::max()) + 1);
    EXPECT_EQ(bands[1].state, GradingBand::State::Reversed);
    EXPECT_EQ(bands[0].state, GradingBand::State::Fine);
}

// Long texts folded by the quick way and by Qt's: the same only when every character folds alike,
// whether the questions share one text's data, as questions read from one line of a file do, or
// hold copies of it.
TEST(TestChecker, longTextsAreTheSameOnlyWhenEveryCharacterFoldsAlike)
{
    TTest test = freshTest(5, QStringLiteral("t.tsf"));
    // 11 characters repeated 30,000 times give 330,000.
    const QString shared = QStringLiteral("Слово WORD ").repeated(30'000);
    // Questions 1 and 2 share one block of character data, because QString copies are shared until
    // one is changed.
    test.question(1).QText = shared;
    test.question(2).QText = shared;
    test.question(3).QText = shared.toLower(); // a copy, the same once folded
    QString otherInTheMiddle = shared;
    // Writing through the index detaches this string first, so questions 1 and 2 keep their text.
    // Position 165,000 is a multiple of 11, so a "С" at the start of a repeat is replaced.
    otherInTheMiddle[otherInTheMiddle.size() / 2] = u'Ж';
    test.question(4).QText = otherInTheMiddle;
    test.question(5).QText = shared + QStringLiteral(" µ"); // folded by Qt
    // Indexed by question number, so slot 0 stays unused; 0 in the others means no repetition was
    // reported.
    std::vector<qint32> sameAs(6, 0);
    for (const Problem &p : checkTest(test, noPictures)) {
        // The message ends with the number of the other question, as in "тот же вопрос, что и
        // вопрос 7", so its last word is that number.
        if (p.rule == Rule::SameQuestionTwice)
            sameAs[std::size_t(p.question)] = p.text.split(u' ').last().toInt();
    }
    // Question 3 names 1 and not 2: of several equal questions, the lowest other number is given.
    EXPECT_EQ(sameAs, (std::vector<qint32>{0, 2, 1, 1, 0, 0}));
}

// Random stores, each followed by a re-check of the stored question alone, must always leave
// the same problems as checking the whole test afresh.
TEST(TestChecker, recheckAfterEachStoreAgreesWithAFullCheck)
{
    TTest test = cleanTest();
    // The checker works on test itself and not on a copy, so the stores made below are there for
    // recheck to see.
    TestChecker checker(test, noPictures);
    // Builds the starting lists for all questions, which each recheck then only brings up to date.
    checker.checkAll();
    // The fixed seed, with plain remainders instead of library distributions, gives the same 400
    // steps in every run, so a failing step number can be reproduced.
    std::mt19937 random(7);
    // With so few texts, questions often become equal and stop being equal again, and the empty
    // one also sets off the rules for empty texts and answers.
    const std::array<QString, 3> texts = {QStringLiteral("А"), QStringLiteral("Б"),
                                          QStringLiteral("")};
    for (int step = 0; step < 400; ++step) {
        const auto n = qint32(random() % 10) + 1;
        TQuestion &q = test.question(n);
        q.QText = texts[random() % 3];
        // Index 2 is the third answer, beyond the two in use, so some stores must not add any
        // problem.
        q.Answers[random() % 3] = texts[random() % 3];
        q.ARight = random() % 2 ? QStringLiteral("1;") : QString();
        q.Time = qint32(random() % 2) * 60;
        // Taken before the re-check, with question m at index m - 1, to find changes that recheck
        // does not report.
        std::vector<std::vector<Problem>> before;
        for (qint32 m = 1; m <= 10; ++m)
            before.push_back(checker.problemsOf(m));
        const std::vector<qint32> changed = checker.recheck(n);
        ASSERT_EQ(checker.allProblems(), checkTest(test, noPictures)) << "step " << step;
        for (qint32 m = 1; m <= 10; ++m) {
            // The check goes one way: a question missing from changed must have kept its problems,
            // while a listed one may have kept them too.
            if (std::find(changed.begin(), changed.end(), m) != changed.end())
                continue;
            ASSERT_EQ(checker.problemsOf(m), before[std::size_t(m - 1)])
                << "question " << m << " changed but was not reported, step " << step;
        }
    }
}

TEST(TestChecker, recheckNamesTheQuestionThatStoppedBeingTheSame)
{
    TTest test = cleanTest();
    test.question(4) = test.question(2);
    TestChecker checker(test, noPictures);
    checker.checkAll();
    // The repetition has to be found first, or the empty lists at the end would prove nothing.
    ASSERT_EQ(checker.problemsOf(2).size(), 1u);
    test.question(4).QText = QStringLiteral("Другой вопрос");
    const std::vector<qint32> changed = checker.recheck(4);
    // Question 2 was not touched, yet it must be named, since its problem went away with the
    // change to question 4. The numbers are expected in rising order.
    EXPECT_EQ(changed, (std::vector<qint32>{2, 4}));
    EXPECT_TRUE(checker.problemsOf(2).empty());
    EXPECT_TRUE(checker.problemsOf(4).empty());
}

} // namespace
