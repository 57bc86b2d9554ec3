/*
 * Turns a scored attempt into the closing screen: a heading, the score, the grade and, on request,
 * a read-only review. The review text is built by reviewText(), which looks up each recorded
 * question in the test and lists its answers in the order the student saw them. The page changes
 * nothing in the attempt; its button only emits closeRequested().
 */
#include "take/endpage.h"

#include "model/answerkey.h"
#include "take/attemptorder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The numbers count from 1 while Answers is indexed from 0. An empty list reads "нет", as for a
// question recorded with nothing marked.
QString answerList(const TQuestion &q, const std::vector<qint32> &numbers)
{
    QStringList texts;
    for (const qint32 k : numbers)
        texts.append(q.Answers[std::size_t(k) - 1]);
    return texts.isEmpty() ? QStringLiteral("нет") : texts.join(QStringLiteral("; "));
}

std::vector<qint32> correctAnswers(const TQuestion &q, const std::vector<qint32> &shownOrder)
{
    std::vector<qint32> correct;
    for (const qint32 k : shownOrder) {
        if (isMarkedCorrect(q.ARight, k))
            correct.push_back(k);
    }
    return correct;
}

// The chosen numbers come sorted by file number, so walking shownOrder restores the screen order:
// chosen 1, 3 with shown order 3, 2, 1 gives 3, 1.
std::vector<qint32> inShownOrder(const std::vector<qint32> &chosen,
                                 const std::vector<qint32> &shownOrder)
{
    std::vector<qint32> result;
    for (const qint32 k : shownOrder) {
        if (std::find(chosen.begin(), chosen.end(), k) != chosen.end())
            result.push_back(k);
    }
    return result;
}

QLabel *resultLabel(const QString &objectName, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setAccessibleName(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QString reviewText(const Attempt &attempt, const TTest &test)
{
    QStringList parts;
    for (const AnsweredQuestion &answered : attempt.questions) {
        const TQuestion &q = test.Questions.at(std::size_t(answered.index) - 1);
        // The three texts go in through one arg() call, which replaces their markers in a single
        // pass; in chained calls, a "%4" inside the question's text would be taken for a marker.
        parts.append(QStringLiteral("Вопрос %1 — %2\n%3\nВаш ответ: %4\nВерный ответ: %5")
                         .arg(answered.shownAs)
                         .arg(answered.right ? QStringLiteral("верно") : QStringLiteral("неверно"))
                         .arg(q.QText,
                              answerList(q, inShownOrder(answered.chosen, answered.answerOrder)),
                              answerList(q, correctAnswers(q, answered.answerOrder))));
    }
    return parts.join(QStringLiteral("\n\n"));
}

EndPage::EndPage(const Attempt &attempt, const TTest &test, bool review, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    const bool interrupted = attempt.state == AttemptState::Interrupted;
    layout->addWidget(resultLabel(QStringLiteral("lblEnd"), interrupted
                                                                ? QStringLiteral("Тест прерван")
                                                                : QStringLiteral("Тест завершён")));
    // The total is the test's question count, so questions left unanswered by an interruption
    // still count in it.
    layout->addWidget(resultLabel(
        QStringLiteral("lblScore"),
        QStringLiteral("Верных ответов: %1 из %2").arg(attempt.correctCount).arg(test.QCount)));
    layout->addWidget(
        resultLabel(QStringLiteral("lblGrade"),
                    QStringLiteral("Оценка: %1 — %2").arg(attempt.grade).arg(attempt.gradeName)));
    if (review) {
        auto *text = new QPlainTextEdit(reviewText(attempt, test));
        text->setObjectName(QStringLiteral("teReview"));
        text->setAccessibleName(QStringLiteral("Разбор ответов"));
        text->setReadOnly(true);
        layout->addWidget(text, 1);
    } else {
        layout->addStretch();
    }
    auto *close = new QPushButton(QStringLiteral("Закрыть"));
    close->setObjectName(QStringLiteral("sbClose"));
    close->setAccessibleName(QStringLiteral("Закрыть"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &EndPage::closeRequested);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Giving focus to the page puts it on the close button.
    setFocusProxy(close);
}
