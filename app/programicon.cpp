#include "app/programicon.h"

#include "ui/common/pngpicture.h"

// X11 reads every size offered before the window is first drawn, and a task switcher rarely
// shows more than 64 px; the desktop file names the larger pictures.
QIcon programIcon()
{
    QMap<int, QString> pictures;
    for (const int side : {16, 32, 48, 64})
        pictures.insert(side, QStringLiteral(":/icons/quorvex-%1.png").arg(side));
    return pngIcon(pictures);
}
