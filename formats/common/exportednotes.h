#pragma once

#include "model/test.h"
#include "picture/questionpictures.h"

#include <QString>
#include <QStringList>

// What a writer gives: the bytes, and one sentence for each question it left out or wrote with
// less than the test holds.
struct ExportedQuestions
{
    QByteArray bytes;    // UTF-8
    QStringList skipped; // each without its full stop
};

// Why question n, which has no correct answer, is not written: the other program would take it
// with a grading error it never shows.
QString noCorrectAnswerNote(qint32 n);

// A sentence for every question with a picture, for the formats that cannot carry one.
QStringList picturesLeftBehind(const TTest &test, const QuestionPictures &pictures,
                               const QString &formatName);
