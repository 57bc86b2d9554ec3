#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// One student's attempt at one test, as the file "quorvex-attempt-1" holds it. The test-taking
// program, the results window and scanned answer sheets all read and write attempts through
// this room: attempt/attemptfile.h to write and read the file, attempt/scoring.h to mark it.

enum class AttemptSource { Computer, Preview, Sheet };
enum class AttemptState { InProgress, Finished, Interrupted };

struct AttemptTest
{
    QString name;
    QString file;   // the test file's name, without its folder
    QString sha256; // lower-case hex of the test file's bytes (testFileSha256)
    qint32 questionCount = 0;
};

struct AttemptStudent
{
    QString surname;
    QString name; // may be empty
    QString className;
};

// One question as it was given; answers are numbered as in the file, 1 to 6.
struct AnsweredQuestion
{
    qint32 index = 0;                // question n of the test file, 1-based
    qint32 shownAs = 0;              // its position in this attempt, 1-based
    std::vector<qint32> answerOrder; // the answers in the order they were shown
    std::vector<qint32> chosen;      // the answers marked, in ascending order
    bool right = false;
    qint32 seconds = 0; // time used
    // False only when the question has a picture that could not be read, so it was given
    // without it; in the file as "pictureShown": false, absent otherwise.
    bool pictureShown = true;

    bool operator==(const AnsweredQuestion &) const = default;
};

// The question on screen and not answered yet, so that a resumed attempt gives it back with the
// time it had left. In the file as "onScreen" while the attempt is in progress.
struct QuestionOnScreen
{
    qint32 index = 0;
    qint32 shownAs = 0;
    std::vector<qint32> answerOrder;
    QDateTime shownAt;

    bool operator==(const QuestionOnScreen &) const = default;
};

struct Attempt
{
    AttemptSource source = AttemptSource::Computer;
    AttemptTest test;
    AttemptStudent student;
    QDateTime started;
    std::optional<QDateTime> finished; // empty while in progress
    AttemptState state = AttemptState::InProgress;
    // The questions answered so far, in the order they were shown; an attempt in progress or
    // interrupted holds fewer than the test has.
    std::vector<AnsweredQuestion> questions;
    std::optional<QuestionOnScreen> onScreen; // only while in progress; older files lack it
    qint32 correctCount = 0;
    qint32 grade = 2;
    QString gradeName;
    // For an attempt read from a paper sheet: the scanned pages it came from ("скан.pdf, стр. 2"),
    // in the file as "pages" and only when there are any.
    std::vector<QString> pages;
};
