#pragma once

#include "model/test.h"
#include "paper/paperoptions.h"

#include <QObject>

#include <functional>
#include <optional>

class Prompts;
class QMenu;
class QWidget;

// "Печать…" and "Сохранить в PDF…": ask for the options, then print through the preview or write
// the PDF; the pictures that could not be printed are named in one box afterwards.
class PaperCommands : public QObject
{
    Q_OBJECT

public:
    // currentTest gives the test as the window holds it when a command is chosen; it may throw
    // AppError, which is shown like every other failure.
    PaperCommands(QWidget &owner, Prompts &prompts, std::function<TTest()> currentTest);

    // These throw AppError.
    void printTest();
    void savePdf();

private:
    std::optional<PaperOptions> askOptions(const QString &title);
    void reportProblems(const QStringList &problems);

    Prompts &m_prompts;
    std::function<TTest()> m_currentTest;
};

// Adds both commands to menu, run through the shared error handler; they belong to owner.
PaperCommands *addPaperCommands(QMenu &menu, QWidget &owner, Prompts &prompts,
                                std::function<TTest()> currentTest);
