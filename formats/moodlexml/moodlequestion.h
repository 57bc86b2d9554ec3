#pragma once

#include "formats/common/questioncollector.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class MoodlePictures;

// One <question> as the file holds it, before deciding whether Quorvex can take it.

struct MoodleText
{
    QString format; // "html" unless the element says otherwise
    QString text;
};

struct MoodleAnswer
{
    QString fraction; // the attribute as written; a missing one is "0"
    MoodleText text;
    bool hasPictures = false;
};

struct MoodleQuestion
{
    QString type;
    qint64 line = 0;
    MoodleText text;
    std::vector<QByteArray> pictureFiles; // decoded base64 of <file> and the older <image_base64>
    std::vector<MoodleAnswer> answers;
    QStringList tags;
    bool single = true; // <single>: one answer is chosen, and only full credit is right
    bool hasFeedback = false;
};

// Hands the question to the collector, which takes it or lists why not; what only Moodle can get
// wrong (the question's type, an answer's share) is refused here, and what is taken with a
// change is noted. Its picture comes from the pictures of its file.
void takeMoodleQuestion(const MoodleQuestion &raw, QuestionCollector &collector,
                        MoodlePictures &pictures);
