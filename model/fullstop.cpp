/*
 * Compares the last UTF-16 unit with "."; an empty text stays empty.
 */
#include "model/fullstop.h"

QString withFullStop(const QString &text)
{
    if (!text.isEmpty() && text.back() > u'.')
        return text + u'.';
    return text;
}
