/*
 * Serves pictures by question number from images in memory or from files beside the test, behind
 * one reading function. Both sources list their numbers in rising order, which the binary search
 * in has relies on, and picture calls m_read only for a listed number.
 */
#include "picture/questionpictures.h"

#include "picture/questionpicture.h"

#include <algorithm>
#include <memory>

QuestionPictures::QuestionPictures(std::vector<QImage> held)
{
    // Copies of this object share the one vector through the captured pointer, which keeps it
    // alive.
    auto pictures = std::make_shared<const std::vector<QImage>>(std::move(held));
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        if (!(*pictures)[i].isNull())
            m_numbers.push_back(qint32(i) + 1);
    }
    m_read = [pictures](qint32 n) { return (*pictures)[std::size_t(n) - 1]; };
}

QuestionPictures::QuestionPictures(std::initializer_list<QImage> held)
    : QuestionPictures(std::vector<QImage>(held))
{
}

QuestionPictures QuestionPictures::besideTest(const TTest &test)
{
    QuestionPictures pictures;
    for (std::size_t i = 0; i < test.Questions.size(); ++i) {
        const qint32 n = qint32(i) + 1;
        if (test.Questions[i].HasImage && hasQuestionPictureFile(test.TestPath, n))
            pictures.m_numbers.push_back(n);
    }
    pictures.m_read = [testPath = test.TestPath](qint32 n) {
        // A file removed since the numbers were listed gives a null image.
        return loadQuestionPicture(testPath, n).value_or(QImage());
    };
    return pictures;
}

bool QuestionPictures::has(qint32 n) const
{
    return std::binary_search(m_numbers.begin(), m_numbers.end(), n);
}

QImage QuestionPictures::picture(qint32 n) const
{
    return has(n) ? m_read(n) : QImage();
}
