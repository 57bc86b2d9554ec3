#pragma once

#include <QIcon>
#include <QMap>
#include <QPixmap>

// Pictures the program ships as PNG, read without asking Qt's image plugins whether one of them
// would rather read them: asking loads every plugin there is, an eighth of start-up.
QPixmap readPng(const QString &path);

// An icon of the PNG pictures given by their side, each read only when a size is first asked
// for: offscreen and on Wayland nothing asks for a window icon, and X11 asks only these sizes.
QIcon pngIcon(const QMap<int, QString> &picturesBySide);
