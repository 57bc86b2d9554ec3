/*
 * Groups finished attempts by a normalised identity, sorts each group by start time, picks the
 * attempt that counts and grades it against the test. Attempts are passed around as indexes into
 * the caller's vector, so the results hold only while that vector keeps its order.
 */
#include "results/students.h"

#include "model/grading.h"

#include <algorithm>
#include <map>

namespace {

QString identityPart(const QString &text)
{
    return text.simplified().toCaseFolded();
}

// Sorting by this key also orders the students as a class journal does.
QString identity(const ClassAttempt &attempt)
{
    // The newline cannot occur inside a part, since simplified() turns it into a space, so
    // different splits of the same letters give different keys.
    return identityPart(attempt.surname) + u'\n' + identityPart(attempt.name) + u'\n' +
           identityPart(attempt.className);
}

// Needs own non-empty and already sorted by start time, as First and Last simply take its ends.
std::size_t countedAttempt(const std::vector<ClassAttempt> &attempts,
                           const std::vector<std::size_t> &own, AttemptChoice choice)
{
    switch (choice) {
    case AttemptChoice::First:
        return own.front();
    case AttemptChoice::Last:
        return own.back();
    case AttemptChoice::Best:
        break;
    }
    // The earliest of the best, so a later equal attempt does not replace it.
    return *std::ranges::max_element(own, [&](std::size_t a, std::size_t b) {
        // Counts of 7, 9, 9 give the second attempt.
        return attempts[a].correctCount() < attempts[b].correctCount();
    });
}

} // namespace

std::vector<StudentResult>
classStudents(const TTest &test, const std::vector<ClassAttempt> &attempts, AttemptChoice choice)
{
    std::map<QString, std::vector<std::size_t>> byStudent;
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        if (attempts[i].state == ClassAttempt::State::Finished)
            byStudent[identity(attempts[i])].push_back(i);
    }
    std::vector<StudentResult> students;
    students.reserve(byStudent.size());
    for (auto &[key, own] : byStudent) {
        std::ranges::stable_sort(own, [&](std::size_t a, std::size_t b) {
            return attempts[a].started < attempts[b].started;
        });
        StudentResult student;
        student.counted = countedAttempt(attempts, own, choice);
        // Moved only after countedAttempt has read own.
        student.attempts = std::move(own);
        student.correctCount = attempts[student.counted].correctCount();
        student.grade = gradeFor(test, student.correctCount);
        student.gradeName = gradeName(test, student.grade);
        students.push_back(std::move(student));
    }
    return students;
}
