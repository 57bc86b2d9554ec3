/*
 * Looks header fields up in the test's stored lines on each call, so the result follows TestLines,
 * not the parsed members.
 */
#include "authoring/header.h"

#include "testfile/reader.h"

QString headerText(const TTest &test, Layout::HeaderLine field)
{
    return HeaderValue(test.TestLines, field);
}

qint32 headerInteger(const TTest &test, Layout::HeaderLine field)
{
    return storedInteger(headerText(test, field));
}

bool headerFlag(const TTest &test, Layout::HeaderLine field)
{
    return headerText(test, field) == u"1";
}
