#pragma once

#include <QObject>

#include <array>

class IntSpinEdit;
class QFrame;
class QWidget;

// Marks the grading rows whose bounds leave a grade no count of correct answers: a frame and a
// tooltip on the row's upper bound, live as the author types. The values shown stay as they are.
class GradingMarks : public QObject
{
    Q_OBJECT

public:
    // bounds are seMax2, seMax3, seMax4 and the question count; rows hold each grade's upper
    // bound control, grade 2 first.
    GradingMarks(const std::array<IntSpinEdit *, 4> &bounds, const std::array<QWidget *, 4> &rows,
                 QObject *parent);

    void update();

private:
    std::array<IntSpinEdit *, 4> m_bounds;
    std::array<QWidget *, 4> m_rows;
    std::array<QFrame *, 4> m_frames{};
};
