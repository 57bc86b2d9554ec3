#pragma once

#include "model/test.h"
#include "results/classattempt.h"

#include <QString>

#include <vector>

// Which of a student's finished attempts counts, when there are several.
enum class AttemptChoice { First, Last, Best };

// One student of the class: every finished attempt, in the order they were started, and the one
// that counts, with its grade.
struct StudentResult
{
    std::vector<std::size_t> attempts; // indexes into the class's attempts
    std::size_t counted = 0;
    qint32 correctCount = 0;
    qint32 grade = 0;
    QString gradeName;
};

// The class's students, in the order of surname, name and class. A student is the same person
// whatever the case and spacing of the names typed on different computers. Unfinished attempts
// are left out here and listed apart by the caller.
std::vector<StudentResult>
classStudents(const TTest &test, const std::vector<ClassAttempt> &attempts, AttemptChoice choice);
