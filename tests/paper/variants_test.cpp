/*
 * Checks how makeVariants orders the questions and answers of a test for printing, and the
 * Shuffler class by itself. The variants are reduced to lists of original numbers, which are
 * compared with 1 to n, with each other, or with those from another shuffle number. Shuffle
 * numbers are fixed, so a run can be repeated exactly.
 */
#include "paper/paperoptions.h"
#include "paper/shuffle.h"
#include "paper/variants.h"
#include "tests/paper/papertests.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

// Original question numbers in the order the variant prints them; they count from 1.
std::vector<int> questionOrder(const PaperVariant &variant)
{
    std::vector<int> order;
    for (const PaperQuestion &q : variant)
        order.push_back(q.number);
    return order;
}

std::vector<int> oneTo(int n)
{
    std::vector<int> items(static_cast<std::size_t>(n));
    std::iota(items.begin(), items.end(), 1);
    return items;
}

std::vector<int> sorted(std::vector<int> items)
{
    std::sort(items.begin(), items.end());
    return items;
}

} // namespace

TEST(VariantsTest, everyVariantHoldsEveryQuestionAndAnswerOnce)
{
    const TTest test = paperTest(40);
    // Sorted numbers equal to 1 to 40 rule out both a lost and a repeated question; the same holds
    // for each question's answers.
    const std::vector<PaperVariant> variants = makeVariants(test, MaxVariants, 7);
    ASSERT_EQ(variants.size(), std::size_t(MaxVariants));
    for (const PaperVariant &variant : variants) {
        EXPECT_EQ(sorted(questionOrder(variant)), oneTo(40));
        for (const PaperQuestion &q : variant)
            EXPECT_EQ(sorted(q.answers), oneTo(test.Questions[q.number - 1].ACount)) << q.number;
    }
}

TEST(VariantsTest, firstVariantKeepsTheTestsOrderOnlyWhenAskedAndTakesNoShuffle)
{
    // Three variants here against two below, because the first is the unshuffled one. Variants 2
    // and 3 must then equal 1 and 2 of the plain run, which shows that keeping the order uses up
    // nothing of the shuffle.
    const std::vector<PaperVariant> asWritten = makeVariants(paperTest(30), 3, 99, true);
    EXPECT_EQ(questionOrder(asWritten.front()), oneTo(30));
    for (const PaperQuestion &q : asWritten.front())
        EXPECT_EQ(q.answers, oneTo(int(q.answers.size())));
    const std::vector<PaperVariant> shuffled = makeVariants(paperTest(30), 2, 99);
    EXPECT_NE(questionOrder(shuffled.front()), oneTo(30));
    for (std::size_t v = 0; v < shuffled.size(); ++v)
        EXPECT_EQ(questionOrder(asWritten[v + 1]), questionOrder(shuffled[v])) << v + 1;
}

TEST(VariantsTest, everyVariantShufflesQuestionsAndAnswers)
{
    const std::vector<PaperVariant> variants = makeVariants(paperTest(30), 4, 1);
    for (std::size_t v = 0; v < variants.size(); ++v) {
        EXPECT_NE(questionOrder(variants[v]), oneTo(30)) << v + 1;
        if (v > 0) {
            EXPECT_NE(questionOrder(variants[v]), questionOrder(variants[v - 1])) << v + 1;
        }
        // One moved question is enough: two answers keep their order in half of all fair shuffles,
        // so asking it of each question would fail.
        const bool answersMoved =
            std::any_of(variants[v].begin(), variants[v].end(), [](const PaperQuestion &q) {
                return q.answers != oneTo(int(q.answers.size()));
            });
        EXPECT_TRUE(answersMoved) << v + 1;
    }
}

TEST(VariantsTest, questionsInOrderStayInOrderWhileAnswersStillMove)
{
    for (const PaperVariant &variant : makeVariants(paperTest(25, true), 5, 12345)) {
        EXPECT_EQ(questionOrder(variant), oneTo(25));
    }
    const PaperVariant first = makeVariants(paperTest(25, true), 1, 12345).front();
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const PaperQuestion &q) {
        return q.answers != oneTo(int(q.answers.size()));
    }));
}

TEST(VariantsTest, sameShuffleNumberGivesSameVariantsAndAnotherShuffleNumberOthers)
{
    const TTest test = paperTest(50);
    // Flattens all variants into one list, each as its question order followed by the answers of
    // its questions, so a single comparison covers both.
    const auto orders = [&](quint64 shuffleNumber) {
        std::vector<std::vector<int>> all;
        for (const PaperVariant &variant : makeVariants(test, 6, shuffleNumber)) {
            all.push_back(questionOrder(variant));
            for (const PaperQuestion &q : variant)
                all.push_back(q.answers);
        }
        return all;
    };
    EXPECT_EQ(orders(2024), orders(2024));
    EXPECT_NE(orders(2024), orders(2025));
    // The smallest and the greatest 64-bit numbers must also give different results.
    EXPECT_NE(orders(0), orders(~quint64(0)));
}

TEST(ShufflerTest, picksStayBelowTheBoundAndReachEveryValue)
{
    Shuffler shuffler(5);
    EXPECT_EQ(shuffler.below(1), 0u);
    std::vector<int> seen(6);
    for (int i = 0; i < 6000; ++i) {
        const quint64 pick = shuffler.below(6);
        // Stops the test before a pick of 6 or more could write past the end of seen.
        ASSERT_LT(pick, 6u);
        ++seen[pick];
    }
    // Each value is expected 1,000 times; 850 is more than six standard deviations away.
    for (const int count : seen)
        EXPECT_GT(count, 850);
}

TEST(ShufflerTest, everyArrangementOfThreeComesUp)
{
    Shuffler shuffler(77);
    std::set<std::vector<int>> arrangements;
    for (int i = 0; i < 200; ++i) {
        // Starts afresh each round, so every arrangement must be reached from 1, 2, 3 in one
        // shuffle.
        std::vector<int> items{1, 2, 3};
        shuffler.shuffle(items);
        arrangements.insert(items);
    }
    // Three items have 3 × 2 × 1 = 6 arrangements. A shuffle that always moved every item would
    // reach only two.
    EXPECT_EQ(arrangements.size(), 6u);
}
