#include "testfile/statefolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What is kept there may be a copy of a test, so only its owner may read it.
bool makePrivateFolder(const QString &folder)
{
    return QFileInfo(folder).isDir() ||
           QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString stateFolder()
{
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = QDir::isAbsolutePath(configured)
                             ? configured
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/quorvex"));
}

QString stateSubfolder(const QString &name)
{
    const QString folder = stateFolder();
    const QString subfolder = folder + u'/' + name;
    const QString base = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(base) || !makePrivateFolder(folder) || !makePrivateFolder(subfolder))
        return {};
    return subfolder;
}
