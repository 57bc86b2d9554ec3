#pragma once

#include "check/problem.h"
#include "model/question.h"

#include <vector>

// What lies beside the test where a question's picture file belongs.
struct PictureFile
{
    bool exists = false;
    QString
        unreadable; // why it cannot be read as a picture, in the reader's words; empty if it can
};

// The problems question n has on its own, whatever the other questions hold.
std::vector<Problem> checkQuestion(const TQuestion &q, qint32 n, const PictureFile &picture);

// An answer as the check compares it: without surrounding spaces, case folded.
QString comparableText(const QString &text);
