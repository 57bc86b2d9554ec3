#include "ui/common/edgestyle.h"
#include "ui/common/look.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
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

// The largest difference of one channel of one pixel, in steps.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return largest;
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

    // The rounded edges are copied from a picture of their corners, never stroked one by one;
    // the author sees exactly the stroked edge, at every size that has straight sides.
    void roundedEdgeIsTheStrokedEdge_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::newRow("main window button") << QSize(131, 31) << false;
        QTest::newRow("dark look") << QSize(131, 31) << true;
        QTest::newRow("browse button") << QSize(25, 21) << false;
        QTest::newRow("smallest with sides") << QSize(7, 7) << false;
    }

    void roundedEdgeIsTheStrokedEdge()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        Look::applyScheme(*qApp, dark ? Look::Scheme::Dark : Look::Scheme::Light);
        QPushButton button;
        button.resize(size);
        QStyleOptionButton option;
        option.initFrom(&button);
        option.rect = QRect(QPoint(), size);
        option.state &= ~QStyle::State_HasFocus;
        const auto paint = [&](const std::function<void(QPainter &)> &draw) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(option.palette.window().color());
            QPainter painter(&image);
            draw(painter);
            return image;
        };
        const QImage shown = paint([&](QPainter &painter) {
            m_edges->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &button);
        });
        const QImage stroked = paint([&](QPainter &painter) {
            m_fusion->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &button);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(option.palette.color(QPalette::Active, QPalette::Mid));
            painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        });
        const QImage fusionAlone = paint([&](QPainter &painter) {
            m_fusion->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &button);
        });
        // The edge is there to compare, and no pixel of it is off by more than the rounding of
        // blending a corner twice instead of once.
        QVERIFY(differingPixels(stroked, fusionAlone) > size.width());
        QVERIFY(largestDifference(shown, stroked) <= 1);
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
