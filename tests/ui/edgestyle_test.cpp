#include "ui/common/edgestyle.h"
#include "ui/common/look.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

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
};

QTEST_MAIN(EdgeStyleTest)
#include "edgestyle_test.moc"
