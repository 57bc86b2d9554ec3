/*
 * Turns computed figures into bar charts. The three public functions fill bar sets and category
 * labels and choose the value range, and barChart joins them into a chart with its axes. The chart
 * comes back without a parent, so the caller must take it over, as a chart view does.
 */
#include "ui/Results/resultscharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>

namespace {

// The categories must follow the order in which values were put into the bar sets, as they are
// matched by position. The series must be in the chart before an axis is attached to it, and so
// must the axis.
QChart *barChart(const QString &title, QBarSeries *series, const QStringList &categories,
                 double low, double high)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto *y = new QValueAxis;
    y->setRange(low, high);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // count() is the number of bar sets, so a chart with a single set goes without a legend.
    chart->legend()->setVisible(series->count() > 1);
    // Thousands of frames on a long test would cost more than the tables.
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

} // namespace

QChart *gradeDistributionChart(const TestFigures &figures)
{
    auto *students = new QBarSet(QStringLiteral("Учеников"));
    // Starting from 1 keeps the axis at 0 to 1 when nobody has a grade, rather than an empty
    // range. Counts of 0, 3, 7 and 2 give 0 to 7.
    qint32 most = 1;
    for (qint32 count : figures.gradeCounts) {
        *students << count;
        most = std::max(most, count);
    }
    auto *series = new QBarSeries;
    series->append(students);
    return barChart(
        QStringLiteral("Оценки"), series,
        {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, 0,
        most);
}

QChart *questionFiguresChart(const std::vector<QuestionFigures> &questions)
{
    auto *facility = new QBarSet(QStringLiteral("Верно, доля"));
    auto *discrimination = new QBarSet(QStringLiteral("Дискриминация"));
    QStringList numbers;
    // The axis goes below zero only for a negative discrimination: a lowest value of -0.25 gives
    // -0.25 to 1, otherwise it starts at 0. A question without a discrimination is drawn as 0,
    // which keeps the later bars under their own numbers.
    double lowest = 0;
    for (const QuestionFigures &q : questions) {
        *facility << q.facility;
        *discrimination << q.discrimination.value_or(0);
        lowest = std::min(lowest, q.discrimination.value_or(0));
        numbers << QString::number(q.number);
    }
    auto *series = new QBarSeries;
    series->append(facility);
    series->append(discrimination);
    return barChart(QStringLiteral("Трудность и дискриминация"), series, numbers, lowest, 1);
}

QChart *answerSharesChart(const QuestionFigures &question)
{
    auto *shares = new QBarSet(QStringLiteral("Выбрали, %"));
    QStringList answers;
    // Shares are fractions, so 0.35 is drawn as 35 on the fixed scale of 0 to 100.
    for (const AnswerCount &answer : question.responses) {
        *shares << answer.share * 100;
        answers
            << (answer.correct ? QStringLiteral("%1 ✓") : QStringLiteral("%1")).arg(answer.answer);
    }
    auto *series = new QBarSeries;
    series->append(shares);
    return barChart(QStringLiteral("Ответы на вопрос %1").arg(question.number), series, answers, 0,
                    100);
}
