/*
 * Checks the GIFT reader and writer, first apart and then against each other. Read cases go
 * through readGift and expectRead, which compares accepted questions, problems and notes. The
 * reader keeps choice and true/false questions, reports other types by line, and drops what a test
 * has no place for, such as titles and feedback. The writer's exact output is checked once, and a
 * round trip then shows that texts, answer counts and keys come back unchanged.
 */
#include "formats/gift/giftreader.h"
#include "formats/gift/giftwriter.h"
#include "tests/formats/importsummary.h"
#include "tests/support/testbuilders.h"

#include <gtest/gtest.h>

namespace {

using GiftReadTest = ReadTest;

TEST_P(GiftReadTest, takesWhatItCanAndListsTheRest)
{
    expectRead(readGift(text()), GetParam());
}

// In the summaries + marks a right answer, - a wrong one, and / a line break inside a text, as the
// escapes case shows. A positive weight makes an answer right, while zero or a negative one makes
// it wrong. A blank line ends a question even inside an open brace, so brokenOpenBrace loses its
// first question but still gets the second. An answer block with text after it leaves a gap of
// underscores in its place, whereas a block at the end leaves none.
const ReadCase readCases[] = {
    {"feedbackIsDroppedAndSaidOnce",
     u"В {=а#верно ~б#нет ####общий}\n\nД {T#да}",
     {"В | +а | -б", "Д | +Верно | -Неверно"},
     {},
     {"Отзывы к ответам и к вопросам не переносятся: в тесте их нет"}},
    {"singleAnswer",
     u"Столица Франции? {=Париж ~Лион ~Марсель}",
     {"Столица Франции? | +Париж | -Лион | -Марсель"},
     {}},
    {"severalCorrectByWeights",
     u"Кто похоронен в гробнице Гранта? { ~%-100%Никто ~%50%Грант ~%50%Жена Гранта ~%-100%Отец "
     u"Гранта }",
     {"Кто похоронен в гробнице Гранта? | -Никто | +Грант | +Жена Гранта | -Отец Гранта"},
     {}},
    {"fractionalAndZeroWeights",
     u"В? {~%33.33333%а ~%0%б ~%66.66667%в}",
     {"В? | +а | -б | +в"},
     {}},
    {"answersOnTheirOwnLines", u"Вопрос\n{\n=да\n~нет\n}", {"Вопрос | +да | -нет"}, {}},
    {"titleIsDropped", u"::Q1::Текст {=а ~б}", {"Текст | +а | -б"}, {}},
    {"escapes",
     u"a\\:b \\{c\\} \\~ \\= \\# \\\\ d\\ne {=x\\~y ~p\\=q}",
     {"a:b {c} ~ = # \\ d/e | +x~y | -p=q"},
     {}},
    {"formatMarkIsDropped", u"[markdown]Текст {=а ~б}", {"Текст | +а | -б"}, {}},
    {"trueFalse",
     u"Земля круглая {T}\n\nЛуна квадратная {FALSE}",
     {"Земля круглая | +Верно | -Неверно", "Луна квадратная | -Верно | +Неверно"},
     {}},
    {"commentsAndBlankLinesSeparate",
     u"// комментарий\n  // ещё\nПервый {=а ~б}\n\n\n// между\nВторой {~а =б}",
     {"Первый | +а | -б", "Второй | -а | +б"},
     {}},
    {"categoryIsNoQuestion", u"$CATEGORY: $course$/История\n\nВ? {=а ~б}", {"В? | +а | -б"}, {}},
    {"brokenOpenBrace",
     u"Один {=а ~б\n\nДва {=а ~б}",
     {"Два | +а | -б"},
     {"1: скобка «{» без закрывающей «}»"}},
    {"brokenCloseBrace",
     u"Один =а ~б}\n\nДва {=а ~б}",
     {"Два | +а | -б"},
     {"1: скобка «}» без открывающей «{»"}},
    {"noAnswerBlock",
     u"Просто текст\n\nДва {=а ~б}",
     {"Два | +а | -б"},
     {"1: нет блока ответов в фигурных скобках «{…}»"}},
    {"weightNotANumber",
     u"В {~%abc%а ~%100%б}\n\nВ {~%50а ~б}",
     {},
     {"1: вес «abc» не число", "3: вес «50а» не число"}},
    {"otherTypes",
     u"Эссе {}\n\nЧисло {#5}\n\nКраткий {=ответ}\n\nСоответствие {=а -> 1 =б -> 2}",
     {},
     {"1: вопрос типа «эссе», а взять можно только вопрос с выбором ответа",
      "3: вопрос типа «числовой ответ», а взять можно только вопрос с выбором ответа",
      "5: вопрос типа «короткий ответ», а взять можно только вопрос с выбором ответа",
      "7: вопрос типа «на соответствие», а взять можно только вопрос с выбором ответа"}},
    {"missingWordShowsTheGap",
     u"Москва — {=столица ~деревня} России.\n\n{=Лондон ~Париж} — столица Англии",
     {"Москва — _____ России. | +столица | -деревня", "_____ — столица Англии | +Лондон | -Париж"},
     {}},
    {"answerCounts",
     u"Много {=1 ~2 ~3 ~4 ~5 ~6 ~7}\n\nМало {~%100%один}",
     {},
     {"1: ответов 7, а у вопроса их может быть не больше шести",
      "3: ответов 1, а у вопроса их должно быть не меньше двух"}},
    {"noCorrectAnswer", u"Никто {~а ~б}", {}, {"1: ни один ответ не отмечен верным"}},
    {"crlfLineNumbers",
     u"// c\r\n\r\nОдин {=а\r\n\r\nДва {=а ~б}\r\n",
     {"Два | +а | -б"},
     {"3: скобка «{» без закрывающей «}»"}},
};

INSTANTIATE_TEST_SUITE_P(Gift, GiftReadTest, testing::ValuesIn(readCases), CaseName());

TEST(GiftRead, firstCategoryIsKeptAndLinesCountFromOne)
{
    const ImportResult result =
        readGift(QStringLiteral("$CATEGORY: Первая\n\n$CATEGORY: Вторая\n\n// x\nВ? {=а ~б}\n"));
    EXPECT_EQ(result.category, QStringLiteral("Первая"));
    ASSERT_EQ(result.questions.size(), 1u);
    EXPECT_EQ(result.questions.front().line, 6);
    // GIFT gives no answering time here, so the field stays empty instead of holding zero;
    // importedQuestions can then tell that a default is needed.
    EXPECT_FALSE(result.questions.front().seconds.has_value());
}

TEST(GiftWrite, writesTitlesHtmlEscapesAndMoodleWeights)
{
    TTest test = freshTest(2, QString());
    // Braces and the colon have a meaning in GIFT and must be escaped, and the line break becomes
    // <br>, which the [html] mark allows.
    test.question(1).QText = QStringLiteral("Сколько {2:3}?\r\nВторая строка");
    test.question(1).Answers[0] = QStringLiteral("a~b=c#d\\e");
    test.question(1).Answers[1] = QStringLiteral("нет");
    test.question(2).ACount = 4;
    // With several right answers the writer changes from = and ~ to weights. Three right ones
    // share 100, which gives 33.33333 each, and the wrong one gets -100. Question 1 has a single
    // right answer and keeps the plain signs.
    test.question(2).ARight = QStringLiteral("1;2;4;");
    test.question(2).QText = QStringLiteral("Три верных");
    for (int k = 0; k < 4; ++k)
        test.question(2).Answers[k] = QString::number(k + 1);

    EXPECT_EQ(QString::fromUtf8(giftBytes(test).bytes).toStdString(),
              QStringLiteral("::Вопрос 1::[html]Сколько \\{2\\:3\\}?<br>Вторая строка {\n"
                             "=a\\~b\\=c\\#d\\\\e\n~нет\n}\n\n"
                             "::Вопрос 2::[html]Три верных {\n"
                             "~%33.33333%1\n~%33.33333%2\n~%-100%3\n~%33.33333%4\n}\n\n")
                  .toStdString());
}

TEST(GiftWrite, roundTripGivesTheSameQuestionsAndKeys)
{
    TTest test = largestTest(QString(), 12);
    for (qint32 n = 1; n <= test.QCount; ++n) {
        TQuestion &q = test.question(n);
        // The count runs from 2 to 6, the range the reader accepts.
        q.ACount = 2 + n % 5;
        std::array<bool, MaxAnswers> marks{};
        for (int k = 0; k < q.ACount; ++k)
            marks[k] = k == n % q.ACount || (n + k) % 3 == 0;
        q.ARight = buildAnswerKey(marks, q.ACount);
        // Special characters and a CR LF break are put in on purpose: the text read back must
        // equal this one exactly, so each escape has to be undone and <br> turned into CR LF
        // again.
        q.QText = QStringLiteral("Вопрос {%1}: a\\b ~ = # :\r\nстрока").arg(n);
        for (int k = 0; k < q.ACount; ++k)
            q.Answers[k] = QStringLiteral("ответ %1~%2#=").arg(n).arg(k);
    }

    const ImportResult result = readGift(QString::fromUtf8(giftBytes(test).bytes));
    EXPECT_TRUE(result.problems.empty());
    // An ASSERT, because the loop below indexes the questions read by the position of those
    // written and would run past the end if some were lost.
    ASSERT_EQ(result.questions.size(), test.Questions.size());
    for (std::size_t i = 0; i < test.Questions.size(); ++i) {
        const TQuestion &read = result.questions[i].question;
        const TQuestion &written = test.Questions[i];
        EXPECT_EQ(read.QText, written.QText);
        EXPECT_EQ(read.ACount, written.ACount);
        EXPECT_EQ(read.ARight, written.ARight) << "question " << i + 1;
        for (int k = 0; k < written.ACount; ++k)
            EXPECT_EQ(read.Answers[k], written.Answers[k]);
    }
}

} // namespace
