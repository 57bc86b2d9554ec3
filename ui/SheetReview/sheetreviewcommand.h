#pragma once

#include <QString>

#include <functional>

class Prompts;
class QMenu;
class QWidget;
class SheetReview;

// Reads the scans the teacher chooses as sheets of the test at testPath and opens the review on
// them, over window; the attempts it saves open in the results window. Nothing when the teacher
// cancels or there is no saved test to read the sheets by. Throws AppError.
SheetReview *reviewSheets(QWidget &window, Prompts &prompts, const QString &testPath);

// Файл → "Проверить бланки…", for the test whose file testPath names when chosen.
void addSheetReviewCommand(QMenu &menu, QWidget &window, Prompts &prompts,
                           std::function<QString()> testPath);
