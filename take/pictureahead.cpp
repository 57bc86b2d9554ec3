/*
 * Loads question pictures, decoding one ahead on another thread; a picture that is missing or
 * unreadable is reported as failed.
 */
#include "take/pictureahead.h"

#include "model/apperror.h"
#include "picture/questionpicture.h"

ShownPicture shownPicture(const TTest &test, qint32 n)
{
    if (!test.Questions.at(std::size_t(n) - 1).HasImage)
        return {};
    try {
        std::optional<QImage> image = loadQuestionPicture(test.TestPath, n);
        return {image, !image};
    } catch (const AppError &) {
        return {std::nullopt, true};
    }
}

void PictureAhead::prepare(qint32 n)
{
    // Without this wait the new task would start while the old one still ran.
    if (m_decoding.valid())
        m_decoding.wait();
    m_prepared = n;
    m_decoding = std::async(std::launch::async, [this, n] { return shownPicture(m_test, n); });
}

ShownPicture PictureAhead::take(qint32 n)
{
    if (m_decoding.valid()) {
        // get() empties the future, so a picture prepared for another question is dropped.
        ShownPicture prepared = m_decoding.get();
        if (m_prepared == n)
            return prepared;
    }
    return shownPicture(m_test, n);
}
