/*
 * Turns one attempt into a table, a row per answer in the attempt's own order, and shows it in a
 * dialog. The chosen answers and the key both pass through the same bit mask, so the two columns
 * read alike. The dialog fills its model once, on construction, and keeps neither the test nor the
 * attempt.
 */
#include "ui/Results/attemptview.h"

#include "model/answerkey.h"
#include "model/test.h"
#include "ui/Results/tablemodel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Bit k - 1 stands for answer k: marks of 5 (binary 101) give "1, 3", and no marks give a dash.
QString answerList(quint8 marks)
{
    QStringList answers;
    for (int k = 1; k <= MaxAnswers; ++k) {
        if (marks >> (k - 1) & 1)
            answers << QString::number(k);
    }
    return answers.isEmpty() ? QStringLiteral("—") : answers.join(QStringLiteral(", "));
}

// Packs the key into the bits answerList reads: correct answers 2 and 3 become 2 | 4 = 6.
quint8 keyMarks(const TQuestion &question)
{
    quint8 marks = 0;
    for (const int k : correctAnswers(question))
        marks |= quint8(1u << (k - 1));
    return marks;
}

} // namespace

ResultsTable attemptTable(const TTest &test, const ClassAttempt &attempt)
{
    ResultsTable table{QStringLiteral("Попытка"),
                       {QStringLiteral("Вопрос"), QStringLiteral("Выбрано"),
                        QStringLiteral("Верные ответы"), QStringLiteral("Верно"),
                        QStringLiteral("Секунд")},
                       {}};
    for (const ClassAnswer &answer : attempt.questions) {
        // Numbers start at 1, the vector at 0; a number outside the test keeps its row, with a
        // dash for the key.
        const bool known = answer.number >= 1 && answer.number <= qint32(test.Questions.size());
        table.rows.push_back(
            {numberCell(answer.number), textCell(answerList(answer.chosen)),
             textCell(known ? answerList(keyMarks(test.Questions[std::size_t(answer.number - 1)]))
                            : QStringLiteral("—")),
             textCell(answer.right ? QStringLiteral("да") : QStringLiteral("нет")),
             numberCell(answer.seconds)});
    }
    return table;
}

AttemptView::AttemptView(const TTest &test, const ClassAttempt &attempt, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAttempt"));
    setWindowTitle(
        QStringLiteral("%1 %2, %3").arg(attempt.surname, attempt.name, attempt.className));
    auto *view = new QTableView(this);
    view->setObjectName(QStringLiteral("tvAttempt"));
    view->setModel(new ResultsTableModel(attemptTable(test, attempt), view));
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view);
    resize(520, 480);
}
