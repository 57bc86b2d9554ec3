#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// How many of the class chose one answer of a question.
struct AnswerCount
{
    qint32 answer = 0; // 1 … 6, the answer's number in the file
    qint32 count = 0;
    double share = 0;
    bool correct = false;
};

// Why a question deserves the teacher's look.
struct QuestionFlag
{
    enum class Kind {
        TooHard,
        TooEasy,
        LowDiscrimination,
        WrongAnswerPreferred,
        AnswerNeverChosen
    };

    Kind kind;
    QString reason; // a Russian sentence for the teacher
};

struct QuestionFigures
{
    qint32 number = 0;
    double facility = 0; // share of the class that got it right
    // The correlation of the question's 0/1 score with the rest of the test's score; none when
    // either does not vary across the class.
    std::optional<double> discrimination;
    std::vector<AnswerCount> responses; // the answers in use, in the file's order
    qint32 blank = 0;                   // marked nothing (or ran out of time before marking)
    qint32 timedOut = 0;                // used all of the question's seconds
    double blankShare = 0;
    double timedOutShare = 0;
    double meanSeconds = 0;
    std::vector<QuestionFlag> flags;
};

struct TestFigures
{
    qint32 students = 0;
    double mean = 0;
    double median = 0;
    std::optional<double> standardDeviation; // of the correct count, with n - 1; needs two students
    std::optional<double> kr20;              // Cronbach's alpha of the 0/1 scores
    std::optional<double> standardError;     // of measurement: SD * sqrt(1 - KR-20)
    std::array<qint32, 4> gradeCounts{};     // grades 2 to 5
};
