#pragma once

#include <QIcon>

// The marks of questions with problems, drawn by the program itself: asking the style for its
// message-box icons searches the desktop's icon themes, a fifth of start-up for two pictures.
QIcon errorMarkIcon();
QIcon warningMarkIcon();
