/*
 * Feeds Aiken text to readAiken and compares what comes back with short summaries, then sends
 * tests the other way through aikenBytes. The reading half is a table of cases run by one
 * parameterized test. The writing half builds a test, alters some of its questions, checks the
 * bytes and the list of skipped questions, and reads the bytes back, so that writer and reader are
 * held to the same idea of the format.
 */
#include "formats/aiken/aikenreader.h"
#include "formats/aiken/aikenwriter.h"
#include "formats/common/importfile.h"
#include "tests/formats/importsummary.h"
#include "tests/support/testbuilders.h"

#include <gtest/gtest.h>

namespace {

using AikenReadTest = ReadTest;

TEST_P(AikenReadTest, takesWhatItCanAndListsTheRest)
{
    expectRead(readAiken(text()), GetParam());
}

const ReadCase readCases[] = {
    // А, В, С and Е here are Cyrillic capitals, as teachers type them on a Russian layout.
    {"cyrillicLookalikes",
     u"Один?\nА. да\nВ. нет\nС. может\nANSWER: С\n\nДва?\nA. x\nB. y\nАNSWЕR: В",
     {"Один? | -да | -нет | +может", "Два? | -x | +y"},
     {},
     {"Кириллические буквы, похожие на латинские, в метках ответов и в «ANSWER» приняты как "
      "латинские (строк: 5, первая — 2)"}},
    {"dotsAndParentheses",
     u"Столица Франции?\nA. Лион\nB) Париж\nC. Марсель\nANSWER: B\n\nДва?\nA) 2\nB) 3\nANSWER: A",
     {"Столица Франции? | -Лион | +Париж | -Марсель", "Два? | +2 | -3"},
     {}},
    {"crlfWithoutBlankLines",
     u"Один?\r\nA. да\r\nB. нет\r\nANSWER: A\r\nДругой?\r\nA. x\r\nB. y\r\nANSWER: B\r\n",
     {"Один? | +да | -нет", "Другой? | -x | +y"},
     {}},
    {"missingAnswerLine",
     u"Один?\nA. да\nB. нет\n\nДва?\nA. x\nB. y\nANSWER: B",
     {"Два? | -x | +y"},
     {"1: нет строки «ANSWER:» с буквой верного ответа"}},
    {"missingAnswerAtEnd",
     u"Один?\nA. да\nB. нет",
     {},
     {"1: нет строки «ANSWER:» с буквой верного ответа"}},
    {"letterWithoutChoice",
     u"Один?\nA. да\nB. нет\nANSWER: D",
     {},
     {"1: в «ANSWER:» буква «D», а такого варианта нет"}},
    {"answerNotALetter",
     u"Один?\nA. да\nB. нет\nANSWER: AB",
     {},
     {"1: после «ANSWER:» должна стоять одна латинская буква, а стоит «AB»"}},
    {"choiceWithoutQuestion", u"A. да\n", {}, {"1: вариант ответа без текста вопроса перед ним"}},
    {"answerWithoutQuestion", u"ANSWER: A\n", {}, {"1: строка «ANSWER:» без вопроса перед ней"}},
    {"counts",
     u"Один?\nA. да\nANSWER: A\n\nСемь?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nG. 7\nANSWER: G",
     {},
     {"1: ответов 1, а у вопроса их должно быть не меньше двух",
      "5: ответов 7, а у вопроса их может быть не больше шести"}},
};

INSTANTIATE_TEST_SUITE_P(Aiken, AikenReadTest, testing::ValuesIn(readCases), CaseName());

TEST(AikenWrite, writesSingleAnswerQuestionsAndListsTheOthers)
{
    TTest test = freshTest(3, QString());
    // An Aiken question text has one line to itself, so the break has to come out as a space.
    test.question(1).QText = QStringLiteral("Первая\r\nвторая");
    // ARight holds the numbers of the right answers, each closed by a semicolon: "2;" is written
    // as ANSWER: B, and "1;2;" makes two right answers, which Aiken cannot express.
    test.question(1).ARight = QStringLiteral("2;");
    test.question(2).ARight = QStringLiteral("1;2;");
    test.question(3).ACount = 3;
    // Answers counts from 0, so this is the third answer, which ACount now takes in.
    test.question(3).Answers[2] = QStringLiteral("три\r\nстроки");

    const ExportedQuestions output = aikenBytes(test);
    EXPECT_EQ(QString::fromUtf8(output.bytes).toStdString(),
              QStringLiteral("Первая вторая\nA) Ответ 1\nB) Ответ 2\nANSWER: B\n\n"
                             "Вопрос 3\nA) Ответ 1\nB) Ответ 2\nC) три строки\nANSWER: A\n\n")
                  .toStdString());
    EXPECT_EQ(output.skipped,
              QStringList({"Вопрос 2 не записан: верных ответов у него 2, а в формате Aiken "
                           "верный ответ ровно один"}));
    // The breaks do not return on reading: they stay the spaces the writer made of them.
    const ImportResult back = readAiken(QString::fromUtf8(output.bytes));
    EXPECT_EQ(questionSummaries(back),
              QStringList({"Первая вторая | -Ответ 1 | +Ответ 2",
                           "Вопрос 3 | +Ответ 1 | -Ответ 2 | -три строки"}));
}

// The reader takes Cyrillic twins in "ANSWER:", and a file starting like XML for XML.
TEST(AikenWrite, leavesOutTextsThatWouldReadAsSomethingElse)
{
    const QStringList texts{u"B) вопрос"_qs, u"АNSWЕR: A"_qs, u"<?xml вопрос"_qs, u"<!-- вопрос"_qs,
                            u"<quiz>"_qs};
    // One question more than there are texts: the sixth keeps the builder's own text and must be
    // the only one written.
    TTest test = freshTest(qint32(texts.size()) + 1, QString());
    for (qint32 n = 1; n <= qint32(texts.size()); ++n)
        test.question(n).QText = texts[n - 1];
    const ExportedQuestions output = aikenBytes(test);
    // Stops the test here on a wrong count, since the next check indexes the list.
    ASSERT_EQ(output.skipped.size(), texts.size());
    EXPECT_EQ(output.skipped[1], QStringLiteral("Вопрос 2 не записан: его текст «АNSWЕR: A» в "
                                                "формате Aiken прочтётся не как вопрос"));
    // Goes through the general import instead of readAiken, so that the choice of reader is tested
    // too.
    EXPECT_EQ(questionSummaries(importQuestionBytes(output.bytes, u"back.txt"_qs)),
              QStringList{u"Вопрос 6 | +Ответ 1 | -Ответ 2"_qs});
}

} // namespace
