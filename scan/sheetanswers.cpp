/*
 * Ties a page's answer boxes to the test's questions through the variant. questionMarks lays the
 * sheet out again from the variant's answer counts, takes the rows of the page named in the code
 * and reads their boxes; chosen() turns marked boxes back into the test's answer numbers.
 */
#include "scan/sheetanswers.h"

#include <algorithm>

bool QuestionMarks::doubtful() const
{
    return std::any_of(boxes.begin(), boxes.end(),
                       [](const BoxReading &box) { return box.state == BoxState::Doubtful; });
}

std::vector<int> QuestionMarks::chosen() const
{
    std::vector<int> answers;
    for (std::size_t i = 0; i < boxes.size() && i < answerOrder.size(); ++i) {
        // With answerOrder {3, 1, 2} and boxes 0 and 1 marked the result is {1, 3}; a doubtful box
        // adds nothing.
        if (boxes[i].state == BoxState::Marked)
            answers.push_back(answerOrder[i]);
    }
    std::sort(answers.begin(), answers.end());
    return answers;
}

std::vector<QuestionMarks> questionMarks(const PageReading &page, const PaperVariant &variant)
{
    std::vector<int> answerCounts;
    for (const PaperQuestion &question : variant)
        answerCounts.push_back(int(question.answers.size()));
    const std::vector<SheetPage> pages = sheetPages(answerCounts);
    if (int(pages.size()) != page.code.pages)
        return {};
    std::vector<QuestionMarks> marks;
    // The code's page and the row's position count from 1, the vectors from 0.
    for (const SheetQuestion &row : pages[std::size_t(page.code.page - 1)].questions) {
        const PaperQuestion &question = variant[std::size_t(row.position - 1)];
        marks.push_back(
            {row.position, question.number, question.answers, readAnswerBoxes(page, row)});
    }
    return marks;
}
