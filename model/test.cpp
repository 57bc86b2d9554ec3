#include "model/test.h"

#include <algorithm>

void TTest::allocateQuestions()
{
    Questions.assign(std::size_t(std::max(QCount, 0)), TQuestion{});
}
