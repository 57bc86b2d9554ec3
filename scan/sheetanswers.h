#pragma once

#include "paper/variants.h"
#include "scan/pagereading.h"

#include <vector>

// One question's boxes on a sheet page, tied to the test through the variant's shuffle.
struct QuestionMarks
{
    int position = 0;             // as printed on the sheet
    int number = 0;               // the question's number in the test
    std::vector<int> answerOrder; // the test's answer numbers, box by box
    std::vector<BoxReading> boxes;

    bool doubtful() const;
    // The test's numbers of the answers marked, ascending.
    std::vector<int> chosen() const;
};

// The questions of page, which must be a page of variant's sheet; empty when the code's page
// count does not match the sheet the variant prints.
std::vector<QuestionMarks> questionMarks(const PageReading &page, const PaperVariant &variant);
