#pragma once

#include "results/classattempt.h"

#include <vector>

// The counted attempts laid out as a table of students by questions, the shape every figure is
// computed from. A question an attempt does not hold counts as left blank.
class ScoreTable
{
public:
    ScoreTable(qint32 questionCount, const std::vector<const ClassAttempt *> &rows);

    qint32 students() const { return m_students; }
    qint32 questions() const { return m_questions; }
    bool right(qint32 student, qint32 question) const { return m_right[cell(student, question)]; }
    quint8 chosen(qint32 student, qint32 question) const
    {
        return m_chosen[cell(student, question)];
    }
    qint32 seconds(qint32 student, qint32 question) const
    {
        return m_seconds[cell(student, question)];
    }
    // The student's correct count over the whole test.
    qint32 total(qint32 student) const { return m_totals[std::size_t(student)]; }

private:
    // question is 1-based, as in the file.
    std::size_t cell(qint32 student, qint32 question) const
    {
        return std::size_t(student) * std::size_t(m_questions) + std::size_t(question - 1);
    }

    qint32 m_students;
    qint32 m_questions;
    std::vector<quint8> m_right;
    std::vector<quint8> m_chosen;
    std::vector<qint32> m_seconds;
    std::vector<qint32> m_totals;
};
