#include "authoring/authoringrun.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/testfiles.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/look.h"
#include "ui/common/pngpicture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

// The first picture read through Qt's image plugins loads every one of them, an eighth of
// start-up; nothing the main window shows at start may ask for that.
namespace {

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, before any other case of this suite reads a picture.
    void shownMainWindowLoadsNoImagePlugin()
    {
        Look::applyToApplication(*qApp);
        QApplication::setWindowIcon(
            pngIcon({{48, testDataPath(QStringLiteral("../../app/icons/quorvex-48.png"))}}));
        AuthoringRun run;
        RecordingPrompts prompts;
        TfrmQuestion editor(run, prompts);
        TfrmProps window(run, prompts, editor);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        // The menu bar's overflow button, shown when the bar is narrower than its menus.
        QVERIFY(
            !window.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).isNull());
        QVERIFY(!imagePluginLoaded());
        // The icon's picture, once a desktop asks for it.
        QCOMPARE(QApplication::windowIcon().pixmap(48).size(), QSize(48, 48));
        QVERIFY(!imagePluginLoaded());

        // The check sees what it looks for: a picture read the usual way loads the plugins.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mark.png"));
        QImage(4, 4, QImage::Format_RGB32).save(path);
        QVERIFY(!QImage(path).isNull());
        QVERIFY(imagePluginLoaded());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
