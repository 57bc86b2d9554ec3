#include "paper/paperpictures.h"

#include "model/apperror.h"
#include "picture/questionpicture.h"

#include <algorithm>

namespace {

constexpr qreal ScreenDotsPerInch = 96;
constexpr qreal LargestSide = 230 / ScreenDotsPerInch * 25.4; // about 6 cm
// Finer than the eye reads on paper, and a 6 cm picture still stays under 1 MB.
constexpr qreal KeptDotsPerInch = 300;

PrintedPicture shrunk(const QImage &picture)
{
    const QSizeF millimetres = printedMillimetres(picture.size());
    const QSize kept = (millimetres * KeptDotsPerInch / 25.4).toSize().expandedTo(QSize(1, 1));
    if (kept.width() >= picture.width() || kept.height() >= picture.height())
        return {picture, millimetres};
    // Smoothing converts a picture of few colours to full colour first, four bytes a point: for
    // a huge one, more memory than the picture itself. Points picked at twice the kept size,
    // still in its own colours, leave smoothing little to convert and lose nothing on paper.
    const QSize picked = kept * 2;
    const QImage source =
        picked.width() < picture.width() && picked.height() < picture.height()
            ? picture.scaled(picked, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            : picture;
    return {source.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), millimetres};
}

} // namespace

QSizeF printedMillimetres(const QSize &points)
{
    const QSizeF natural = QSizeF(points) / ScreenDotsPerInch * 25.4;
    const qreal scale =
        std::min({1.0, LargestSide / natural.width(), LargestSide / natural.height()});
    return natural * scale;
}

std::vector<PrintedPicture> loadPrintedPictures(const TTest &test, QStringList &problems)
{
    std::vector<PrintedPicture> pictures(test.Questions.size());
    readPicturesOfTest(
        test,
        [&](qint32 n, const std::optional<QImage> &picture) {
            if (!picture)
                problems << QStringLiteral("Вопрос %1 напечатан без рисунка: нет файла %2")
                                .arg(n)
                                .arg(PicturePath(test.TestPath, n));
            else if (!picture->isNull())
                pictures[std::size_t(n) - 1] = shrunk(*picture);
        },
        [&problems](qint32 n, const AppError &error) {
            problems << QStringLiteral("Вопрос %1 напечатан без рисунка: %2")
                            .arg(n)
                            .arg(error.message());
        });
    return pictures;
}
