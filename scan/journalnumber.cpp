/*
 * Turns two columns of digit boxes into a journal number: each column yields at most one digit,
 * and doubt in either withholds the number.
 */
#include "scan/journalnumber.h"

namespace {

struct Column
{
    std::optional<int> digit;
    bool doubtful = false;
};

Column readColumn(const std::array<BoxReading, sheet::JournalDigits> &boxes)
{
    Column column;
    int marked = 0;
    for (std::size_t d = 0; d < boxes.size(); ++d) {
        if (boxes[d].state == BoxState::Doubtful)
            column.doubtful = true;
        if (boxes[d].state == BoxState::Marked) {
            ++marked;
            column.digit = int(d);
        }
    }
    if (marked > 1) {
        // Two marks leave no way to choose, so the digit stored last is dropped.
        column.doubtful = true;
        column.digit.reset();
    }
    return column;
}

} // namespace

JournalNumber
journalNumber(const std::array<std::array<BoxReading, sheet::JournalDigits>, 2> &boxes)
{
    const Column tens = readColumn(boxes[0]);
    const Column units = readColumn(boxes[1]);
    JournalNumber journal;
    journal.doubtful = tens.doubtful || units.doubtful;
    if (journal.doubtful || !units.digit)
        return journal;
    // An empty tens column counts as 0: units 7 alone gives 7, tens 2 with units 0 gives 20.
    const int number = tens.digit.value_or(0) * 10 + *units.digit;
    // A result of 0 leaves number unset without making it doubtful.
    if (number > 0)
        journal.number = number;
    return journal;
}
