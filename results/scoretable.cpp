#include "results/scoretable.h"

#include <numeric>

ScoreTable::ScoreTable(qint32 questionCount, const std::vector<const ClassAttempt *> &rows)
    : m_students(qint32(rows.size())), m_questions(questionCount),
      m_right(rows.size() * std::size_t(questionCount)), m_chosen(m_right.size()),
      m_seconds(m_right.size()), m_totals(rows.size())
{
    for (qint32 s = 0; s < m_students; ++s) {
        for (const ClassAnswer &answer : rows[std::size_t(s)]->questions) {
            // Files naming questions the test lacks are refused before they get here; the check
            // only keeps a wrong one from writing outside the table.
            if (answer.number < 1 || answer.number > m_questions)
                continue;
            const std::size_t at = cell(s, answer.number);
            m_right[at] = answer.right;
            m_chosen[at] = answer.chosen;
            m_seconds[at] = answer.seconds;
        }
        const auto row = m_right.begin() + std::ptrdiff_t(cell(s, 1));
        m_totals[std::size_t(s)] = std::accumulate(row, row + m_questions, 0);
    }
}
