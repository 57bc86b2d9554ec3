/*
 * Describes each variant as question numbers with answer numbers, without touching the test
 * itself. All shuffled variants draw from one Shuffler in turn, so the order and number of draws
 * are part of the result: changing either gives different variants for the same shuffle number.
 */
#include "paper/variants.h"

#include "paper/answerletters.h"
#include "paper/shuffle.h"

#include <numeric>

namespace {

// Counts from 1; a zero or negative n gives an empty list.
std::vector<int> oneToN(int n)
{
    std::vector<int> items(std::size_t(std::max(n, 0)));
    std::iota(items.begin(), items.end(), 1);
    return items;
}

PaperVariant testOrder(const TTest &test)
{
    PaperVariant variant;
    for (const int number : oneToN(int(test.Questions.size())))
        variant.push_back({number, oneToN(answersInUse(test.Questions[number - 1]))});
    return variant;
}

PaperVariant shuffled(const TTest &test, Shuffler &shuffler)
{
    std::vector<int> order = oneToN(int(test.Questions.size()));
    // A test asked in order skips this draw altogether, but its answers are still shuffled below.
    if (!test.ByOrder)
        shuffler.shuffle(order);
    PaperVariant variant;
    for (const int number : order) {
        std::vector<int> answers = oneToN(answersInUse(test.Questions[number - 1]));
        // Answers are shuffled question by question in the printed order, after the questions
        // themselves.
        shuffler.shuffle(answers);
        variant.push_back({number, std::move(answers)});
    }
    return variant;
}

} // namespace

std::vector<PaperVariant> makeVariants(const TTest &test, int count, quint64 shuffleNumber,
                                       bool firstAsWritten)
{
    Shuffler shuffler(shuffleNumber);
    std::vector<PaperVariant> variants;
    for (int v = 1; v <= count; ++v)
        variants.push_back(v == 1 && firstAsWritten ? testOrder(test) : shuffled(test, shuffler));
    return variants;
}
