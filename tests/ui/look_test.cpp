// The light or dark look: the desktop's own is followed, and one chosen in Вид → Оформление is
// kept for later runs. A process of its own, as the desktop's look is read once, at start-up.
#include "tests/support/program.h"
#include "ui/common/look.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool drawnDark()
{
    const QPalette palette = QApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

// The entries of Вид → Оформление by their captions, without the letter marks.
QAction *lookEntry(Program &program, const QString &caption)
{
    for (QAction *entry : program.at<QMenu>(program.props, "menuView")->actions()) {
        if (entry->isCheckable() && QString(entry->text()).remove(u'&') == caption)
            return entry;
    }
    return nullptr;
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        // A desktop set to its dark look, as its platform theme hands Qt the palette.
        QPalette desktop;
        desktop.setColor(QPalette::Window, QColor(0x20, 0x22, 0x25));
        desktop.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        desktop.setColor(QPalette::Base, QColor(0x18, 0x18, 0x1a));
        desktop.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(desktop);
        Look::applyToApplication(*qApp);
    }

    void aChosenLookIsKeptAndTheDesktopsFollowedOtherwise()
    {
        QVERIFY(drawnDark());
        {
            Program program;
            QAction *desktop = lookEntry(program, QStringLiteral("Как на рабочем столе"));
            QAction *light = lookEntry(program, QStringLiteral("Светлое"));
            QVERIFY(desktop && light && lookEntry(program, QStringLiteral("Тёмное")));
            QVERIFY(desktop->isChecked());
            light->trigger();
            QVERIFY(!drawnDark());
        }
        {
            // A later run: the choice comes back from the settings, not from this process.
            QCOMPARE(QSettings().value(QStringLiteral("look/scheme")).toString(),
                     QStringLiteral("light"));
            Program program;
            QVERIFY(lookEntry(program, QStringLiteral("Светлое"))->isChecked());
            QCOMPARE(Look::schemeFor(*qApp, Look::storedPreference()), Look::Scheme::Light);
            lookEntry(program, QStringLiteral("Как на рабочем столе"))->trigger();
            QVERIFY(drawnDark());
            QVERIFY(!QSettings().contains(QStringLiteral("look/scheme")));
        }
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
