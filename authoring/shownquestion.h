#pragma once

#include "model/question.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>

// One question as the editor shows it, field by field, before it is stored.
struct ShownQuestion
{
    // Nothing when the editor shows only a cut preview of a long text, so the whole one stays.
    std::optional<QString> text;
    qint32 answerCount = 0;
    qint32 seconds = 0;
    std::array<bool, MaxAnswers> marks{}; // marks[0] is answer 1; those past the count are ignored
    std::array<QString, MaxAnswers> answers;
    bool hasImage = false;
    QImage picture; // null when none is shown
};
