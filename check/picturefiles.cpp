/*
 * Makes a disk lookup that refers to the test, which must outlive it.
 */
#include "check/picturefiles.h"

#include "picture/questionpicture.h"

#include <QFileInfo>

PictureExists picturesBeside(const TTest &test)
{
    return [&test](qint32 n) { return QFileInfo::exists(PicturePath(test.TestPath, n)); };
}
