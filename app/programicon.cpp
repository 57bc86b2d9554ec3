#include "app/programicon.h"

#include "ui/common/pngpicture.h"

QIcon programIcon()
{
    QMap<int, QString> pictures;
    for (const int side : {16, 32, 48, 64, 128})
        pictures.insert(side, QStringLiteral(":/icons/quorvex-%1.png").arg(side));
    return pngIcon(pictures);
}
