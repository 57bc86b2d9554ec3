#pragma once

#include <QString>

// The name the author accepted, with its extension changed to ".tsf": a last "." in the file
// name is replaced with what follows it, otherwise ".tsf" is appended.
QString withTestExtension(const QString &name);

// Where question n's picture lives: "bitmap" n ".bmp" in the folder of the test file, or in the
// current folder when the test path names none.
QString PicturePath(const QString &testPath, qint64 n);
