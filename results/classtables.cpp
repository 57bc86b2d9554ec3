/*
 * Turns a group's attempts and their analysis into tables of text and number cells, working out no
 * statistics of its own. The analysis names attempts by their index in group.attempts, so it must
 * have been made from that same list in the same order. Shares between 0 and 1 become percentages
 * here, and figures that may be absent go through figureCell instead of numberCell. In every table
 * the cells of a row follow the order of the column names, so a column is added or moved in both
 * places.
 */
#include "results/classtables.h"

#include "model/clocktext.h"
#include "model/grading.h"

namespace {

QString dateText(const QDateTime &when)
{
    // The pattern is fixed, day first, whatever the machine's locale; an invalid time gives empty
    // text.
    return when.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString stateText(ClassAttempt::State state)
{
    // Tells only Interrupted apart: any other state, Finished included, would read as not
    // finished, so this suits only the attempts listed as unfinished.
    return state == ClassAttempt::State::Interrupted ? QStringLiteral("прервана")
                                                     : QStringLiteral("не закончена");
}

QString everyCount(const std::vector<ClassAttempt> &attempts, const StudentResult &student)
{
    // Keeps the order of student.attempts and includes the counted attempt: correct counts of 5, 7
    // and 6 give "5, 7, 6".
    QStringList counts;
    for (std::size_t i : student.attempts)
        counts << QString::number(attempts[i].correctCount());
    return counts.join(QStringLiteral(", "));
}

QString flagReasons(const QuestionFigures &question)
{
    // A question without flags gives empty text, so its remarks cell stays blank.
    QStringList reasons;
    for (const QuestionFlag &flag : question.flags)
        reasons << flag.reason;
    return reasons.join(QStringLiteral("; "));
}

double percent(double share)
{
    // A share of 0.25 becomes 25; the column names carry the percent sign.
    return share * 100;
}

} // namespace

ResultsTable studentsTable(const ResultsGroup &group, const ClassAnalysis &analysis)
{
    ResultsTable table{QStringLiteral("Ученики"),
                       {QStringLiteral("Фамилия"), QStringLiteral("Имя"), QStringLiteral("Класс"),
                        QStringLiteral("Дата"), QStringLiteral("Время"), QStringLiteral("Верно"),
                        QStringLiteral("Оценка"), QStringLiteral("Название оценки"),
                        QStringLiteral("Все попытки"), QStringLiteral("Замечания")},
                       {}};
    for (const StudentResult &student : analysis.students) {
        // The date, time and warning come from the counted attempt alone, while the correct count
        // and grade are taken ready from the analysis.
        const ClassAttempt &a = group.attempts[student.counted];
        table.rows.push_back({textCell(a.surname), textCell(a.name), textCell(a.className),
                              textCell(dateText(a.started)), textCell(clockText(a.secondsTaken())),
                              numberCell(student.correctCount), numberCell(student.grade),
                              textCell(student.gradeName),
                              textCell(everyCount(group.attempts, student)),
                              textCell(attemptWarning(a))});
    }
    return table;
}

ResultsTable unfinishedTable(const ResultsGroup &group, const ClassAnalysis &analysis)
{
    ResultsTable table{QStringLiteral("Незаконченные попытки"),
                       {QStringLiteral("Фамилия"), QStringLiteral("Имя"), QStringLiteral("Класс"),
                        QStringLiteral("Дата"), QStringLiteral("Состояние"),
                        QStringLiteral("Отвечено"), QStringLiteral("Файл")},
                       {}};
    // These are indices into group.attempts, not attempts, and the rows keep their order.
    for (std::size_t i : analysis.unfinished) {
        const ClassAttempt &a = group.attempts[i];
        table.rows.push_back({textCell(a.surname), textCell(a.name), textCell(a.className),
                              textCell(dateText(a.started)), textCell(stateText(a.state)),
                              numberCell(double(a.questions.size())), textCell(a.file)});
    }
    return table;
}

ResultsTable questionsTable(const ClassAnalysis &analysis)
{
    ResultsTable table{QStringLiteral("Вопросы"),
                       {QStringLiteral("Вопрос"), QStringLiteral("Верно, %"),
                        QStringLiteral("Дискриминация"), QStringLiteral("Без ответа, %"),
                        QStringLiteral("Не успели, %"), QStringLiteral("Среднее время, с"),
                        QStringLiteral("Замечания")},
                       {}};
    for (const QuestionFigures &q : analysis.questions) {
        // Only discrimination can be absent, when the scores do not vary, so it alone needs
        // figureCell here.
        table.rows.push_back({numberCell(q.number), numberCell(percent(q.facility), 1),
                              figureCell(q.discrimination, 2), numberCell(percent(q.blankShare), 1),
                              numberCell(percent(q.timedOutShare), 1), numberCell(q.meanSeconds, 1),
                              textCell(flagReasons(q))});
    }
    return table;
}

ResultsTable responsesTable(const ClassAnalysis &analysis)
{
    ResultsTable table{QStringLiteral("Ответы"),
                       {QStringLiteral("Вопрос"), QStringLiteral("Ответ"), QStringLiteral("Верный"),
                        QStringLiteral("Выбрали"), QStringLiteral("Выбрали, %")},
                       {}};
    for (const QuestionFigures &q : analysis.questions) {
        // The question's number is repeated in every row, so two questions with 4 and 5 answers
        // give 9 rows; a question with no responses gives none.
        for (const AnswerCount &answer : q.responses) {
            table.rows.push_back({numberCell(q.number), numberCell(answer.answer),
                                  textCell(answer.correct ? QStringLiteral("да") : QString()),
                                  numberCell(answer.count), numberCell(percent(answer.share), 1)});
        }
    }
    return table;
}

ResultsTable summaryTable(const ResultsGroup &group, const ClassAnalysis &analysis)
{
    const TestFigures &f = analysis.test;
    ResultsTable table{
        QStringLiteral("Итоги"), {QStringLiteral("Показатель"), QStringLiteral("Значение")}, {}};
    // Rows appear in the order of the calls below, so moving a call moves its row.
    const auto add = [&](const QString &label, TableCell value) {
        table.rows.push_back({textCell(label), std::move(value)});
    };
    add(QStringLiteral("Тест"), textCell(group.testName));
    add(QStringLiteral("Учеников"), numberCell(f.students));
    add(QStringLiteral("Незаконченных попыток"), numberCell(double(analysis.unfinished.size())));
    add(QStringLiteral("Среднее число верных"), numberCell(f.mean, 2));
    add(QStringLiteral("Медиана"), numberCell(f.median, 1));
    // This figure and the two after it are optional, since a small or uniform class may not yield
    // them.
    add(QStringLiteral("Стандартное отклонение"), figureCell(f.standardDeviation, 2));
    add(QStringLiteral("Надёжность KR-20"), figureCell(f.kr20, 2));
    add(QStringLiteral("Стандартная ошибка измерения"), figureCell(f.standardError, 2));
    // gradeCounts starts at grade 2, so grade 2 reads index 0 and grade 5 reads index 3, the last
    // of the four; widening the loop needs a larger array.
    for (qint32 grade = 2; grade <= 5; ++grade) {
        add(QStringLiteral("Оценка %1 (%2)").arg(grade).arg(gradeName(group.test, grade)),
            numberCell(f.gradeCounts[std::size_t(grade - 2)]));
    }
    // The row is there only when the group has a warning, so the table has 12 rows without one and
    // 13 with it.
    if (const QString warning = groupWarning(group); !warning.isEmpty())
        add(QStringLiteral("Внимание"), textCell(warning));
    return table;
}
