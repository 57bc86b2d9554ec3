/*
 * Serves icons from PNG files of several sizes and reads a file only when a size needs it. pngIcon
 * hands the paths to an engine, whose pixmap method picks a file, reads it through readPng, keeps
 * the result and scales it if needed.
 */
#include "ui/common/pngpicture.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace {

class PngIconEngine : public QIconEngine
{
public:
    explicit PngIconEngine(QMap<int, QString> pictures) : m_pictures(std::move(pictures)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_pictures.isEmpty())
            return {};
        // The smallest picture that fills the size, else the largest there is.
        const int wanted = std::max(size.width(), size.height());
        // With sides 16, 32 and 48, a wish for 24 takes 32 and scales down, while 64 runs past the
        // end and steps back to 48. The empty check above keeps that step valid.
        auto side = m_pictures.lowerBound(wanted);
        if (side == m_pictures.end())
            side = std::prev(side);
        if (!m_read.contains(side.key()))
            m_read.insert(side.key(), readPng(side.value()));
        const QPixmap &picture = m_read[side.key()];
        return side.key() == wanted && size.width() == size.height()
                   ? picture
                   : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : m_pictures.keys())
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new PngIconEngine(*this); }

private:
    QMap<int, QString> m_pictures;
    QMap<int, QPixmap> m_read;
};

} // namespace

QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    // A file that cannot be read gives a null pixmap, without an error.
    return QPixmap::fromImage(reader.read());
}

QIcon pngIcon(const QMap<int, QString> &picturesBySide)
{
    // QIcon takes ownership of the engine.
    return QIcon(new PngIconEngine(picturesBySide));
}
