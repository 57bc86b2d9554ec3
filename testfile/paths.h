#pragma once

#include <QString>

// The name the author accepted, with its extension changed to ".tsf": a last "." in the file
// name is replaced with what follows it, otherwise ".tsf" is appended.
QString withTestExtension(const QString &name);

// A file, not a folder, exists at path.
bool isExistingFile(const QString &path);
