/*
 * Turns a read sheet into a finished attempt and writes it to a file. sheetAttempt fills in the
 * test, the student and the questions page by page, and scores last, once the answers are in
 * place.
 */
#include "scan/sheetattempt.h"

#include "attempt/attemptfile.h"
#include "attempt/scoring.h"

#include <QDir>
#include <QFileInfo>

Attempt sheetAttempt(const StudentSheet &sheet, const TTest &test, const QString &testPath,
                     const QByteArray &testBytes, const QDateTime &graded)
{
    Attempt attempt;
    attempt.source = AttemptSource::Sheet;
    // testPath gives only the file's name; the hash comes from testBytes, so the test is not read
    // again here.
    attempt.test = {test.TestName, QFileInfo(testPath).fileName(), testFileSha256(testBytes),
                    qint32(test.Questions.size())};
    attempt.student = sheet.student;
    // The sheet brings no times along, so both are the moment of grading.
    attempt.started = graded;
    attempt.finished = graded;
    attempt.state = AttemptState::Finished;
    for (const ScannedPage &page : sheet.pages) {
        attempt.pages.push_back(page.sourceName);
        for (const QuestionMarks &question : page.questions)
            attempt.questions.push_back({question.number, question.position, question.answerOrder,
                                         question.chosen(), false, 0});
    }
    std::sort(
        attempt.questions.begin(), attempt.questions.end(),
        [](const AnsweredQuestion &a, const AnsweredQuestion &b) { return a.shownAs < b.shownAs; });
    scoreAttempt(attempt, test);
    return attempt;
}

QString writeSheetAttempt(const Attempt &attempt, const QString &password, const QString &folder)
{
    // The name is built from the student and the start time, which for a sheet is the time of
    // grading.
    const QString path = QDir(folder).filePath(attemptFileName(attempt.student, attempt.started));
    writeAttemptFile(path, attempt, password);
    return path;
}
