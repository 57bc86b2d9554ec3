#pragma once

#include "scan/pagereading.h"

#include <optional>

// The two-digit "Номер по журналу" as its boxes give it: a tens box may stay empty for numbers
// below ten. Doubtful when a box is, or when a column holds more than one mark.
struct JournalNumber
{
    std::optional<int> number;
    bool doubtful = false;
};

JournalNumber
journalNumber(const std::array<std::array<BoxReading, sheet::JournalDigits>, 2> &boxes);
