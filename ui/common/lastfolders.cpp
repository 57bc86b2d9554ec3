/*
 * Keeps one folder per dialog title in QSettings, so changing a dialog's title makes it forget its
 * folder.
 */
#include "ui/common/lastfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString settingsKey(const QString &dialogTitle)
{
    return QStringLiteral("lastFolders/") + dialogTitle;
}

} // namespace

QString dialogStart(const QString &dialogTitle, const QString &given)
{
    if (given.contains(u'/'))
        return given;
    const QString folder = QSettings().value(settingsKey(dialogTitle)).toString();
    // A folder deleted since the last run is ignored. Otherwise "/data/tests" and a given "a.tsf"
    // make "/data/tests/a.tsf".
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return given;
    return given.isEmpty() ? folder : QDir(folder).filePath(given);
}

void rememberDialogFolder(const QString &dialogTitle, const QString &chosen)
{
    const QFileInfo info(chosen);
    QSettings().setValue(settingsKey(dialogTitle),
                         info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}
