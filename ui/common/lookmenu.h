#pragma once

class QMenuBar;

// Вид → Оформление: follow the desktop's light or dark look, or keep one of them always.
void addLookMenu(QMenuBar &menuBar);
