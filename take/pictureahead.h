#pragma once

#include "model/test.h"

#include <QImage>

#include <future>
#include <optional>

// A question's picture as the question screen shows it: the image, or the fact that the question
// has one that could not be read.
struct ShownPicture
{
    std::optional<QImage> image;
    bool failed = false;
};

// Question n's picture from beside the test, when the question has one.
ShownPicture shownPicture(const TTest &test, qint32 n);

// Decodes the next question's picture while the student reads the one on screen, so that
// "Далее" finds it ready: decoding the largest picture costs more than the rest of the step.
class PictureAhead
{
public:
    // test must outlive this, unchanged.
    explicit PictureAhead(const TTest &test) : m_test(test) {}
    // Waits for a picture still being decoded.
    ~PictureAhead() = default;

    // Starts decoding question n's picture.
    void prepare(qint32 n);
    // Question n's picture: the one prepared when it is n, otherwise read now.
    ShownPicture take(qint32 n);

private:
    const TTest &m_test;
    qint32 m_prepared = 0;
    std::future<ShownPicture> m_decoding;
};
