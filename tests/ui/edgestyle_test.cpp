#include "ui/common/edgestyle.h"
#include "ui/common/look.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// The group box frame is painted in bands; the author must see exactly the frame Fusion paints.
namespace {

// The whole box as it paints itself, or only its frame, painted where the caller's clip allows.
QImage rendered(QGroupBox &box, QStyle *style, const QRect &part)
{
    box.setStyle(style);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (part.isEmpty()) {
        box.render(&image);
        return image;
    }
    QPainter painter(&image);
    painter.setClipRect(part);
    QStyleOptionFrame option;
    option.initFrom(&box);
    style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &box);
    return image;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
        }
    }
    return count;
}

// How far a colour lies from every mix of two others, in RGB steps.
double distanceFromBlend(const QColor &pixel, const QColor &from, const QColor &to)
{
    double best = 1e9;
    for (int step = 0; step <= 100; ++step) {
        const double a = step / 100.0;
        const double r = from.red() + a * (to.red() - from.red()) - pixel.red();
        const double g = from.green() + a * (to.green() - from.green()) - pixel.green();
        const double b = from.blue() + a * (to.blue() - from.blue()) - pixel.blue();
        best = std::min(best, std::sqrt(r * r + g * g + b * b));
    }
    return best;
}

} // namespace

class EdgeStyleTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QStyle> m_fusion;
    std::unique_ptr<QStyle> m_edges;

private slots:
    void initTestCase()
    {
        Look::applyToApplication(*qApp);
        m_fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        m_edges = std::make_unique<EdgeStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void groupFrameIsFusionsFrame_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("part"); // empty: the whole box paints itself
        QTest::newRow("grading group")
            << QStringLiteral("Система оценивания") << QSize(491, 146) << QRect();
        QTest::newRow("one band") << QStringLiteral("Система оценивания") << QSize(200, 40)
                                  << QRect();
        QTest::newRow("many bands") << QString() << QSize(300, 401) << QRect();
        QTest::newRow("band edge") << QStringLiteral("Группа") << QSize(120, 128) << QRect();
        QTest::newRow("frame clipped by its caller")
            << QStringLiteral("Система оценивания") << QSize(491, 300) << QRect(0, 150, 200, 150);
    }

    void groupFrameIsFusionsFrame()
    {
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QRect, part);
        QGroupBox box(title);
        box.resize(size);
        const QImage expected = rendered(box, m_fusion.get(), part);
        const QImage shown = rendered(box, m_edges.get(), part);
        // The comparison means something only when Fusion drew a frame at all.
        QImage background(size, QImage::Format_ARGB32_Premultiplied);
        background.fill(part.isEmpty() ? box.palette().window().color() : Qt::transparent);
        QVERIFY(differingPixels(expected, background) > size.height());
        QCOMPARE(differingPixels(shown, expected), 0);
    }

    // Fusion draws a disabled entry's text a second time, offset, in the palette's light
    // colour; on the dark look that shows as doubled, embossed text. Text drawn once has only
    // blends of its colour and the ground; a second colour lies off that line.
    void disabledMenuEntryIsDrawnOnce()
    {
        Look::applyScheme(*qApp, Look::Scheme::Dark);
        const auto secondColourPixels = [](QStyle *style) {
            QMenu menu;
            menu.setStyle(style);
            QAction *entry = menu.addAction(QStringLiteral("Сохранить в PDF…"));
            entry->setEnabled(false);
            menu.adjustSize();
            const QImage image = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect text = menu.actionGeometry(entry).adjusted(2, 2, -2, -2);
            const QColor ground = image.pixelColor(text.topLeft());
            const QColor ink = menu.palette().color(QPalette::Disabled, QPalette::Text);
            int count = 0;
            for (int y = text.top(); y <= text.bottom(); ++y) {
                for (int x = text.left(); x <= text.right(); ++x)
                    count += distanceFromBlend(image.pixelColor(x, y), ground, ink) > 6 ? 1 : 0;
            }
            return count;
        };
        QVERIFY(secondColourPixels(m_fusion.get()) > 10); // the check sees what it looks for
        QCOMPARE(secondColourPixels(m_edges.get()), 0);
    }
};

QTEST_MAIN(EdgeStyleTest)
#include "edgestyle_test.moc"
