/*
 * Draws the report's bar charts into images. gradeChart and questionChart turn figures into a flat
 * list of bars scaled from 0 to 1, and barChart places them by position alone: each run of
 * perGroup bars forms one group. The callers must therefore add the bars group by group, in
 * drawing order.
 */
#include "results/reportcharts.h"

#include "results/figuretext.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Width = 1600;
constexpr int Height = 600;
constexpr int Margin = 60;

struct Bar
{
    double value;    // 0 to 1 of the chart's height
    QString caption; // under the bar
    QString label;   // above it
    QColor colour;
};

// Bars in groups of bars.size() / groups, evenly across the picture.
QImage barChart(const std::vector<Bar> &bars, int perGroup)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    // y grows downwards, so a bar's top edge is base minus its height.
    const int base = Height - Margin;
    const int top = Margin;
    painter.setPen(Qt::black);
    painter.drawLine(Margin, base, Width - Margin, base);
    // At least one group, so an empty list does not divide by zero below.
    const int groups = std::max<int>(1, int(bars.size()) / perGroup);
    const double groupWidth = double(Width - 2 * Margin) / groups;
    // Bars fill 80 % of a group, leaving a tenth free on each side. Four grades give groups of 370
    // pixels and bars of 296. With two bars per question, 14 questions give bars of about 42
    // pixels, which still get labels, and 15 give about 39, which do not.
    const double barWidth = groupWidth * 0.8 / perGroup;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar &bar = bars[i];
        const int group = int(i) / perGroup;
        const double x =
            Margin + group * groupWidth + groupWidth * 0.1 + (int(i) % perGroup) * barWidth;
        // The plot is 480 pixels high, so a value of 0.5 gives 240. Values outside 0 to 1 are cut
        // off so that no bar leaves it.
        const double height = std::clamp(bar.value, 0.0, 1.0) * (base - top);
        // Two pixels narrower than its slot, which leaves a gap between neighbouring bars.
        painter.fillRect(QRectF(x, base - height, barWidth - 2, height), bar.colour);
        // Labels only where they fit; a long test shows its shape by the bars alone.
        if (barWidth >= 40) {
            painter.drawText(QRectF(x, base - height - 30, barWidth, 28), Qt::AlignCenter,
                             bar.label);
        }
        // The caption is centred under the whole group, so just one bar of a group should carry
        // it.
        if (!bar.caption.isEmpty() && groupWidth >= 30) {
            painter.drawText(QRectF(Margin + group * groupWidth, base + 4, groupWidth, 28),
                             Qt::AlignCenter, bar.caption);
        }
    }
    return image;
}

} // namespace

QImage gradeChart(const TestFigures &figures)
{
    // The tallest bar fills the height: counts of 12 and 6 become 1 and 0.5. The floor of 1 avoids
    // 0 / 0 when nobody has a grade.
    const qint32 most = std::max(1, *std::ranges::max_element(figures.gradeCounts));
    std::vector<Bar> bars;
    for (int grade = 2; grade <= 5; ++grade) {
        const qint32 count = figures.gradeCounts[std::size_t(grade - 2)];
        bars.push_back({double(count) / most, QString::number(grade), QString::number(count),
                        QColor(0x3a, 0x6e, 0xa5)});
    }
    return barChart(bars, 1);
}

QImage questionChart(const std::vector<QuestionFigures> &questions)
{
    std::vector<Bar> bars;
    // Each question must add exactly two bars, even without a discrimination, or the later pairs
    // would shift into the wrong groups.
    for (const QuestionFigures &q : questions) {
        bars.push_back({q.facility, QString::number(q.number), percentText(q.facility),
                        QColor(0x3a, 0x6e, 0xa5)});
        // Negative discrimination has no bar; the table beside it gives the figure.
        bars.push_back({q.discrimination.value_or(0), QString(), decimalText(q.discrimination),
                        QColor(0xe0, 0x8a, 0x2c)});
    }
    return barChart(bars, 2);
}
