/*
 * Analyses a class in steps that feed one another: choose the counted attempt of each student,
 * score those attempts, work out the question figures, flag them, and derive the test figures
 * last. The order matters, since each step reads what earlier ones stored.
 */
#include "results/classanalysis.h"

#include "results/itemanalysis.h"
#include "results/questionflags.h"
#include "results/scoretable.h"
#include "results/testfigures.h"

ClassAnalysis analyseClass(const TTest &test, const std::vector<ClassAttempt> &attempts,
                           AttemptChoice choice)
{
    ClassAnalysis analysis;
    analysis.students = classStudents(test, attempts, choice);
    // Stores positions in attempts, not copies, so they hold only for this same vector.
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        if (attempts[i].state != ClassAttempt::State::Finished)
            analysis.unfinished.push_back(i);
    }
    // Pointers into attempts, one per student, so repeated attempts do not weigh on the question
    // figures.
    std::vector<const ClassAttempt *> counted;
    counted.reserve(analysis.students.size());
    for (const StudentResult &student : analysis.students)
        counted.push_back(&attempts[student.counted]);
    const ScoreTable scores(qint32(test.Questions.size()), counted);
    analysis.questions = analyseQuestions(test, scores);
    // Without a single finished attempt every question would look too hard.
    if (!counted.empty()) {
        for (QuestionFigures &question : analysis.questions)
            question.flags = questionFlags(question);
    }
    analysis.test = analyseTest(scores, analysis.questions, analysis.students);
    return analysis;
}
