#include "ui/common/look.h"

#include "ui/common/edgestyle.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace Look {

namespace {

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QPalette darkGlass()
{
    const QColor window(0x2b, 0x2f, 0x36);
    const QColor base(0x1e, 0x21, 0x26);
    const QColor text(0xe6, 0xe8, 0xeb);
    // Chosen for contrast: text 4.5:1 at least, edges 3:1, white on the selection 4.5:1.
    const QColor accent(0x2a, 0x6c, 0xb0);
    const QColor dimmed(0xa0, 0xa6, 0xae);
    const QColor edge(0x8a, 0x90, 0x99);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3a, 0x40, 0x4a));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    palette.setColor(QPalette::Mid, edge);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

} // namespace

void applyToApplication(QApplication &app)
{
    app.setStyle(new EdgeStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    app.setPalette(darkGlass());
    app.setFont(controlFont());
}

QFont labelFont()
{
    return pixelFont(QStringLiteral("Liberation Mono"), 13);
}

QFont controlFont()
{
    return pixelFont(QStringLiteral("Liberation Sans"), 11);
}

QFont buttonFont()
{
    return pixelFont(QStringLiteral("Liberation Sans Narrow"), 11);
}

QFont gradeLabelFont()
{
    return pixelFont(QStringLiteral("Liberation Sans"), 13);
}

void centreOnDesktop(QWidget &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    const int left = desktop.left() + (desktop.width() - size.width()) / 2;
    const int top = desktop.top() + (desktop.height() - size.height()) / 2;
    window.move(std::max(left, desktop.left()), std::max(top, desktop.top()));
}

} // namespace Look
