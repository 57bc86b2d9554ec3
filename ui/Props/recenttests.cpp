// "Последние тесты" in the Файл menu: the tests last opened or saved, each opened as if chosen.
#include "ui/Props/recenttests.h"

#include "ui/Props/tfrmprops.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("recentTests");

} // namespace

QStringList RecentTests::paths() const
{
    return m_settings.value(Key).toStringList();
}

void RecentTests::add(const QString &path)
{
    QStringList kept = paths();
    const QString full = QFileInfo(path).absoluteFilePath();
    kept.removeAll(full);
    kept.prepend(full);
    m_settings.setValue(Key, kept.mid(0, Kept));
}

void TfrmProps::createRecentTestsMenu(QMenu &file)
{
    QMenu *recent = file.addMenu(QStringLiteral("Последние тесты"));
    recent->setObjectName(QStringLiteral("menuRecentTests"));
    // Filled as it opens, so another instance's saves show too.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentTests(*recent); });
}

void TfrmProps::fillRecentTests(QMenu &menu)
{
    menu.clear();
    const QStringList paths = m_recentTests ? m_recentTests->paths() : QStringList();
    // Once the table is built the path stays, until the run is over and a fresh one may start.
    const bool mayOpen = pathMayChange() || m_runOver;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction *entry = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path), this,
                                        [this, path] { openRecentTest(path); });
        entry->setEnabled(mayOpen);
    }
    if (paths.isEmpty())
        menu.addAction(QStringLiteral("Нет недавних тестов"))->setEnabled(false);
}

void TfrmProps::openRecentTest(const QString &path)
{
    if (m_runOver)
        startFreshRun({QStringLiteral("--"), path});
    else
        openChosenFile(path);
}

void TfrmProps::rememberRecentTest(const QString &path)
{
    if (m_recentTests)
        m_recentTests->add(path);
}
