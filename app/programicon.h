#pragma once

#include <QIcon>

// The icon of both programs' windows, from the pictures each carries among its resources.
QIcon programIcon();
