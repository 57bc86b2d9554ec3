#pragma once

class Prompts;
class QMenu;
class QWidget;

// Файл → "Результаты…": asks for a folder of attempt files and opens the results window on it,
// over window. The window then opens other folders by itself.
void addResultsCommand(QMenu &menu, QWidget &window, Prompts &prompts);
