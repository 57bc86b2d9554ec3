#pragma once

#include <QString>

class Prompts;
class QMenu;
class QWidget;

// Opens the results window on folder, over window; it is deleted when closed.
void openResultsWindow(QWidget &window, Prompts &prompts, const QString &folder);

// Файл → "Результаты…": asks for a folder of attempt files and opens the results window on it,
// over window. The window then opens other folders by itself.
void addResultsCommand(QMenu &menu, QWidget &window, Prompts &prompts);
