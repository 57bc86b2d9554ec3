/*
 * Minutes run past 59 without hours: 3725 gives "62:05".
 */
#include "model/clocktext.h"

QString clockText(qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}
