/*
 * Feeds short texts of numbered questions to readNumbered and compares the result with each row of
 * readCases. A row holds a name, the text, the expected questions, the errors, and then the
 * remarks on lines passed over. In the rows here a text with an error yields no questions at all,
 * while a remark leaves the questions standing.
 */
#include "formats/numbered/numberedreader.h"
#include "tests/formats/importsummary.h"

#include <gtest/gtest.h>

namespace {

using NumberedReadTest = ReadTest;

TEST_P(NumberedReadTest, takesWhatItCanAndReportsTheRest)
{
    expectRead(readNumbered(text()), GetParam());
}

const ReadCase readCases[] = {
    {"marks",
     u"1. Столица?\nа) Лион\n*б) Париж\n+ в) Рим\n\n2) Два?\na. да\n*b. нет",
     {"Столица? | -Лион | +Париж | +Рим", "Два? | -да | +нет"},
     {},
     {}},
    {"answerLines",
     u"1. Столица?\nА) Лион\nБ) Париж\nОтвет: б\n2. Two?\nA) x\nB) y\nC) z\nANSWER: A, C",
     {"Столица? | -Лион | +Париж", "Two? | +x | -y | +z"},
     {},
     {}},
    {"answersBlock",
     u"1. Первый?\nа) а1\nб) б1\n2. Второй?\nа) а2\nб) б2\nв) в2\n\nОтветы:\n1. б\n2-а,в",
     {"Первый? | -а1 | +б1", "Второй? | +а2 | -б2 | +в2"},
     {},
     {}},
    {"wrappedLines",
     u"1. Начало вопроса\nпродолжение\nа) ответ\nна двух строках\nб) другой\nОтвет: а",
     {"Начало вопроса/продолжение | +ответ на двух строках | -другой"},
     {},
     {}},
    {"headerLineIsReported",
     u"Тест по истории\n1. В?\n*а) да\nб) нет",
     {"В? | +да | -нет"},
     {},
     {"Строка 1 не понята и пропущена: «Тест по истории»"}},
    {"noCorrectAnswer", u"1. В?\nа) да\nб) нет", {}, {"1: ни один ответ не отмечен верным"}, {}},
    {"unknownKeyLetter",
     u"1. В?\nа) да\nб) нет\nОтвет: г",
     {},
     {"1: верный ответ «г», а такого варианта нет"},
     {}},
    {"counts",
     u"1. Мало\n*а) один\n2. Много\n*а) 1\nб) 2\nв) 3\nг) 4\nд) 5\nе) 6\nf) 7",
     {},
     {"1: ответов 1, а у вопроса их должно быть не меньше двух",
      "3: ответов 7, а у вопроса их может быть не больше шести"},
     {}},
    {"keyForMissingQuestion",
     u"1. В?\nа) да\n*б) нет\nОтветы:\n7. а\nчто-то",
     {"В? | -да | +нет"},
     {},
     {"Строка 5: в ответах назван вопрос 7, которого в файле нет",
      "Строка 6 не понята и пропущена: «что-то»"}},
};

INSTANTIATE_TEST_SUITE_P(Numbered, NumberedReadTest, testing::ValuesIn(readCases), CaseName());

} // namespace
