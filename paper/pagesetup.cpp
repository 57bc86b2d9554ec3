/*
 * Supplies the page geometry and the fonts that the layout is measured with. Margins are kept in
 * millimetres and converted to layout dots, so positions and text widths share one unit.
 */
#include "paper/pagesetup.h"

#include <QImage>
#include <QPageSize>

namespace {

constexpr qreal SideMargin = 18;
constexpr qreal TopMargin = 15;
constexpr qreal BottomMargin = 15;
constexpr qreal HeaderHeight = 9; // the running line and the space under its rule
constexpr qreal NormalPoints = 11;
constexpr qreal LargePoints = 16;

} // namespace

qreal dotsFromMillimetres(qreal millimetres)
{
    // An inch is 25.4 mm, so 1 mm is about 47.2 dots.
    return millimetres * LayoutDotsPerInch / 25.4;
}

const QPaintDevice &layoutDevice()
{
    // Made on the first call, which C++ guards against threads racing, and only read afterwards.
    // The image's single pixel is never drawn on; only its resolution matters.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(LayoutDotsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

PageSetup pageSetup(PaperSize paper)
{
    PageSetup setup;
    setup.paperMillimetres =
        QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4)
            .size(QPageSize::Millimeter);
    const qreal width = setup.paperMillimetres.width();
    const qreal height = setup.paperMillimetres.height();
    const qreal columnWidth = width - 2 * SideMargin;
    setup.header = QRectF(dotsFromMillimetres(SideMargin), dotsFromMillimetres(TopMargin),
                          dotsFromMillimetres(columnWidth), dotsFromMillimetres(HeaderHeight));
    // On A4 the header takes 15 to 24 mm from the top and the content 24 to 282 mm, which leaves
    // 258 mm of height and 174 mm of width.
    const qreal contentTop = TopMargin + HeaderHeight;
    setup.content = QRectF(dotsFromMillimetres(SideMargin), dotsFromMillimetres(contentTop),
                           dotsFromMillimetres(columnWidth),
                           dotsFromMillimetres(height - contentTop - BottomMargin));
    return setup;
}

PaperFonts paperFonts(bool large)
{
    // Liberation fonts carry Cyrillic and are installed with the program.
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPointSizeF(large ? LargePoints : NormalPoints);
    // Cyrillic and Latin need no shaping to be read, and shaping is most of the layout's time.
    body.setStyleStrategy(QFont::PreferNoShaping);
    // All five start as copies of body, so its size and strategy must be set before this line.
    // Normal size gives a title of 14.3 points and a running line of 8.8.
    PaperFonts fonts{body, body, body, body, body};
    fonts.bold.setBold(true);
    fonts.italic.setItalic(true);
    fonts.title.setBold(true);
    fonts.title.setPointSizeF(body.pointSizeF() * 1.3);
    fonts.running.setPointSizeF(body.pointSizeF() * 0.8);
    return fonts;
}
