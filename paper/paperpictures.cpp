#include "paper/paperpictures.h"

#include "model/apperror.h"
#include "picture/questionpicture.h"

#include <QThread>

#include <algorithm>
#include <future>

namespace {

constexpr qreal ScreenDotsPerInch = 96;
constexpr qreal LargestSide = 230 / ScreenDotsPerInch * 25.4; // about 6 cm
// Finer than the eye reads on paper, and a 6 cm picture still stays under 1 MB.
constexpr qreal KeptDotsPerInch = 300;
// Below this many questions a thread of their own costs more than it saves.
constexpr std::size_t QuestionsPerReader = 25;
constexpr int MostReaders = 8;

// The points a picture of this size keeps on paper.
QSize keptPoints(const QSize &size)
{
    return (printedMillimetres(size) * KeptDotsPerInch / 25.4).toSize().expandedTo(QSize(1, 1));
}

// Smoothing converts a picture of few colours to full colour first, four bytes a point: for a
// huge one, more memory than the picture itself. Points picked at twice the kept size as the
// picture is read, still in its own colours, leave smoothing little to convert, lose nothing on
// paper, and spare reading the rest of a huge picture.
QSize pickedPoints(const QSize &size)
{
    return keptPoints(size) * 2;
}

PrintedPicture shrunk(const PickedBitmap &picture)
{
    const QSizeF millimetres = printedMillimetres(picture.size);
    const QSize kept = keptPoints(picture.size);
    if (kept.width() >= picture.image.width() || kept.height() >= picture.image.height())
        return {picture.image, millimetres};
    return {picture.image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            millimetres};
}

} // namespace

QSizeF printedMillimetres(const QSize &points)
{
    const QSizeF natural = QSizeF(points) / ScreenDotsPerInch * 25.4;
    // The 1.0 keeps small pictures at their natural size. Both sides must be above zero, since
    // they are divided by.
    const qreal scale =
        std::min({1.0, LargestSide / natural.width(), LargestSide / natural.height()});
    return natural * scale;
}

std::vector<PrintedPicture> loadPrintedPictures(const TTest &test, QStringList &problems)
{
    const std::size_t count = test.Questions.size();
    std::vector<PrintedPicture> pictures(count);
    // Reading and shrinking a picture needs nothing of the others, so a few threads share them.
    const std::size_t readers = std::clamp<std::size_t>(
        count / QuestionsPerReader, 1,
        std::size_t(std::clamp(QThread::idealThreadCount(), 1, MostReaders)));
    std::vector<QStringList> said(readers);
    const auto read = [&](std::size_t reader) {
        QStringList &sentences = said[reader];
        readPickedPicturesOfQuestions(
            test, qint32(count * reader / readers) + 1, qint32(count * (reader + 1) / readers),
            pickedPoints,
            [&](qint32 n, const std::optional<PickedBitmap> &picture) {
                if (!picture)
                    sentences << QStringLiteral("Вопрос %1 напечатан без рисунка: нет файла %2")
                                     .arg(n)
                                     .arg(PicturePath(test.TestPath, n));
                else if (!picture->image.isNull())
                    pictures[std::size_t(n) - 1] = shrunk(*picture);
            },
            [&sentences](qint32 n, const AppError &error) {
                sentences << QStringLiteral("Вопрос %1 напечатан без рисунка: %2")
                                 .arg(n)
                                 .arg(error.message());
            });
    };
    std::vector<std::future<void>> others;
    for (std::size_t reader = 1; reader < readers; ++reader)
        others.push_back(std::async(std::launch::async, read, reader));
    read(0);
    for (std::future<void> &other : others)
        other.get();
    for (const QStringList &sentences : said)
        problems << sentences;
    return pictures;
}
