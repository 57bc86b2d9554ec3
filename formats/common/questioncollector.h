#pragma once

#include "formats/common/importresult.h"
#include "formats/common/unencodable.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A question as a reader found it, before the rules every format shares are applied.
struct DraftQuestion
{
    qint64 line = 0;     // where it starts, from 1
    QString text;        // line breaks as "\n"
    QStringList answers; // line breaks in an answer become spaces
    QList<bool> correct; // one per answer
    // Answers past the most a question can hold are only counted: a file may hold millions.
    qsizetype answersPast = 0;
    std::optional<qint32> seconds;
    QImage picture;
    // Spaces around the texts are the author's where the format keeps them apart from its own
    // layout (Moodle XML writes them as no-break spaces); elsewhere they are the file's.
    bool keepOuterSpaces = false;

    qsizetype answerCount() const { return answers.size() + answersPast; }
    bool answersFull() const;
    // Keeps the answer and says so, or counts it once the question holds all it can.
    bool addAnswer(const QString &answer, bool isCorrect);
};

// A file of more questions than this is no question bank but an attack or a broken file: reading
// on would cost seconds and gigabytes for a test that takes 200.
constexpr qint64 MaxQuestionsInFile = 100'000;

// What the author hears when a single-answer question keeps only its full-credit answers as
// correct: the part credits of the others have no place in a test.
QString partialCreditNote(qint64 line);

// Gathers what a reader finds into an ImportResult: a question with 2 to 6 answers, at least one
// correct one and texts the test file can hold is taken, up to the 200 a test can hold; anything
// else is listed with its line.
// Every format's reader goes through it, so each keeps the same limits and the same words.
class QuestionCollector
{
public:
    void setCategory(const QString &category);
    // Counts a question the reader starts on; throws AppError past MaxQuestionsInFile.
    void startQuestion();
    // True when the question is taken into the test; false when it is listed as a problem or
    // counted past the 200.
    bool take(const DraftQuestion &draft);
    void reject(qint64 line, const QString &reason);
    void note(const QString &note);
    void noteFeedbackDropped();
    void notePartialCreditDropped(qint64 line);

    ImportResult finish();

private:
    ImportResult m_result;
    TestFileFit m_fit;
    qint64 m_started = 0;
    bool m_categorySet = false;
    bool m_feedbackNoted = false;
};
