#pragma once

#include "formats/moodlexml/moodlequestion.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The pictures of one Moodle file. A few kilobytes of PNG can declare a picture of billions of
// points, so each is measured by the size its header declares before it is decoded: one
// picture may take 64 MiB once decoded (16 million points, far more than a printed page needs),
// and all the pictures one file gives 512 MiB together. What is over is said, and its question
// taken without it.
struct PictureLimits
{
    qint64 pictureBytes = qint64(64) << 20;
    qint64 fileBytes = qint64(512) << 20;
};

class MoodlePictures
{
public:
    explicit MoodlePictures(PictureLimits limits = {}) : m_limits(limits) {}

    // The question's first picture that can be read and fits, null when there is none; what
    // kept a picture out is added to notes.
    QImage take(const MoodleQuestion &raw, const QStringList &sources, QStringList &notes);

private:
    PictureLimits m_limits;
    qint64 m_decodedBytes = 0;
};
