/*
 * Sizes a test's question table and sets up the header of a new test. defaultHeader leaves
 * Questions empty, so allocateQuestions must run before a question is accessed.
 */
#include "model/test.h"

#include <algorithm>

void TTest::allocateQuestions()
{
    // A negative count gives an empty table; cast directly, it would become a huge size.
    Questions.assign(std::size_t(std::max(QCount, 0)), TQuestion{});
}

TTest defaultHeader()
{
    TTest test;
    test.TestName = QStringLiteral("Новый тест");
    test.QCount = 10;
    test.Max2 = 1;
    test.Max3 = 3;
    test.Max4 = 5;
    test.Res2 = QStringLiteral("Неудовлетворительно");
    test.Res3 = QStringLiteral("Удовлетворительно");
    test.Res4 = QStringLiteral("Хорошо");
    test.Res5 = QStringLiteral("Отлично");
    return test;
}
