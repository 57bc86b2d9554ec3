#pragma once

#include "model/test.h"

#include <QImage>

#include <functional>
#include <initializer_list>
#include <vector>

// The pictures of a test's questions, each got only when it is asked for: a writer that is done
// with one picture before it asks for the next holds one at a time, however many the test has.
class QuestionPictures
{
public:
    QuestionPictures() = default;
    // held[n - 1] is question n's picture, null when it has none; not explicit, so that pictures
    // already held pass where pictures are asked for.
    QuestionPictures(std::vector<QImage> held);
    QuestionPictures(std::initializer_list<QImage> held);

    // The pictures beside the test, read from their files as loadQuestionPicture reads them:
    // those of the questions whose "image_" is set and whose file is there.
    static QuestionPictures besideTest(const TTest &test);

    // The questions that have a picture, first to last.
    const std::vector<qint32> &numbers() const { return m_numbers; }
    bool has(qint32 n) const;
    // Question n's picture, null when it has none. Throws AppError as loadQuestionPicture does.
    QImage picture(qint32 n) const;

private:
    std::vector<qint32> m_numbers;
    std::function<QImage(qint32 n)> m_read;
};
