#pragma once

#include "results/figures.h"

#include <vector>

constexpr double HardFacility = 0.30;
constexpr double EasyFacility = 0.90;
constexpr double LowDiscrimination = 0.20;

// The reasons a question's figures give to look at it again, in the order of QuestionFlag::Kind.
std::vector<QuestionFlag> questionFlags(const QuestionFigures &figures);
