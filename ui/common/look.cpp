/*
 * Gives the application its style, fonts and colours, and switches between a dark and a light
 * palette at run time. At start-up the desktop's own lightness is measured and kept as a property
 * of the application object, since the program's palette then hides it. From there a preference
 * read from the settings is turned into a scheme, and the scheme into a palette. A later choice
 * takes the same path after being stored, so applyToApplication has to run before a Desktop
 * preference can be resolved.
 */
#include "ui/common/look.h"

#include "ui/common/edgestyle.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace Look {

namespace {

// Hinting runs FreeType's auto-hinter over every glyph the first time it is drawn, a twentieth
// of start-up; at these sizes the glyphs drawn without it look the same.
QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    // A pixel size, unlike a point size, does not grow with the desktop's font DPI, so captions
    // keep to their controls.
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The colours a palette is built from, chosen for contrast: text 4.5:1 at least against its
// ground, edges 3:1, white on the selection 4.5:1.
struct Colours
{
    QColor window, base, text, button, accent, dimmed, edge;
};

// The values go by position, in the order the fields of Colours are declared. White on the accent
// 2a6cb0 comes to about 5.4:1, and the edge against the button, its closest ground here, to about
// 3.2:1.
const Colours DarkGlass{{0x2b, 0x2f, 0x36}, {0x1e, 0x21, 0x26}, {0xe6, 0xe8, 0xeb},
                        {0x3a, 0x40, 0x4a}, {0x2a, 0x6c, 0xb0}, {0xa0, 0xa6, 0xae},
                        {0x8a, 0x90, 0x99}};
const Colours Daylight{{0xef, 0xf0, 0xf2}, {0xff, 0xff, 0xff}, {0x1d, 0x1f, 0x23},
                       {0xe1, 0xe4, 0xe8}, {0x2a, 0x6c, 0xb0}, {0x5c, 0x62, 0x6a},
                       {0x6b, 0x71, 0x7a}};

QPalette paletteOf(const Colours &c)
{
    // This constructor derives the roles not set below, such as Light and Dark, from the button
    // and window colours.
    QPalette palette(c.button, c.window);
    palette.setColor(QPalette::WindowText, c.text);
    palette.setColor(QPalette::Base, c.base);
    palette.setColor(QPalette::AlternateBase, c.window);
    palette.setColor(QPalette::ToolTipBase, c.base);
    palette.setColor(QPalette::ToolTipText, c.text);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::ButtonText, c.text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, c.accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, c.accent);
    palette.setColor(QPalette::PlaceholderText, c.dimmed);
    // EdgeStyle draws the control edges in Mid, so this role carries the 3:1 contrast.
    palette.setColor(QPalette::Mid, c.edge);
    // The calls above set a role for the disabled state too, so these exceptions must come after
    // them or be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, c.dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Base, c.window);
    return palette;
}

const char SchemeKey[] = "look/scheme";
const char DesktopSchemeProperty[] = "quorvexDesktopScheme";

} // namespace

void applyToApplication(QApplication &app)
{
    // Remembered before the program's palette replaces the desktop's.
    if (!app.property(DesktopSchemeProperty).isValid()) {
        // Measured on the first call only: a second one would find the program's own palette here.
        // A window darker than its text means a dark desktop, as with lightness 48 under 232;
        // equal values count as light.
        const QPalette desktop = app.palette();
        const bool dark = desktop.color(QPalette::Window).lightness() <
                          desktop.color(QPalette::WindowText).lightness();
        app.setProperty(DesktopSchemeProperty, dark);
    }
    // The application takes ownership of the style. The palette is applied last because changing
    // the style may reset it.
    app.setStyle(new EdgeStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    app.setFont(controlFont());
    applyScheme(app, schemeFor(app, storedPreference()));
}

Scheme desktopScheme(const QApplication &app)
{
    // Before applyToApplication has set the property this reads as false, which gives Light.
    return app.property(DesktopSchemeProperty).toBool() ? Scheme::Dark : Scheme::Light;
}

void applyScheme(QApplication &app, Scheme scheme)
{
    app.setPalette(paletteOf(scheme == Scheme::Dark ? DarkGlass : Daylight));
}

Preference storedPreference()
{
    // A missing key or an unknown word falls through to Desktop.
    const QString stored = QSettings().value(QLatin1String(SchemeKey)).toString();
    if (stored == u"light")
        return Preference::Light;
    if (stored == u"dark")
        return Preference::Dark;
    return Preference::Desktop;
}

Scheme schemeFor(const QApplication &app, Preference preference)
{
    switch (preference) {
    case Preference::Light:
        return Scheme::Light;
    case Preference::Dark:
        return Scheme::Dark;
    case Preference::Desktop:
        break;
    }
    return desktopScheme(app);
}

void choose(QApplication &app, Preference preference)
{
    QSettings settings;
    // Desktop is stored as the absence of the key, which is how storedPreference reads it back.
    if (preference == Preference::Desktop)
        settings.remove(QLatin1String(SchemeKey));
    else
        settings.setValue(QLatin1String(SchemeKey), preference == Preference::Light
                                                        ? QStringLiteral("light")
                                                        : QStringLiteral("dark"));
    applyScheme(app, schemeFor(app, preference));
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
    // The available area leaves out panels and task bars.
    const QRect desktop = screen->availableGeometry();
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    const int left = desktop.left() + (desktop.width() - size.width()) / 2;
    const int top = desktop.top() + (desktop.height() - size.height()) / 2;
    // A window larger than the desktop would start off screen: 1400 wide on 1366 gives left -17,
    // which is raised to the desktop's edge so the title bar's start stays reachable.
    window.move(std::max(left, desktop.left()), std::max(top, desktop.top()));
}

} // namespace Look
