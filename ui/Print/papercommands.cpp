/*
 * Runs the two paper commands, printing and saving a PDF, from menu action to report. Both take
 * the test from m_currentTest, ask for options, do the work and then show the problems in one
 * message; cancelling a dialog before the work ends the command quietly. Exceptions travel up to
 * runGuarded, which addPaperCommands wraps around both commands.
 */
#include "ui/Print/papercommands.h"

#include "paper/booklet.h"
#include "paper/paperpdf.h"
#include "ui/common/guarded.h"
#include "ui/common/prompts.h"

#include <QAction>
#include <QMenu>
#include <QRandomGenerator>
#include <QWidget>

PaperCommands::PaperCommands(QWidget &owner, Prompts &prompts, std::function<TTest()> currentTest)
    : QObject(&owner), m_prompts(prompts), m_currentTest(std::move(currentTest))
{
    setObjectName(QStringLiteral("paperCommands"));
}

std::optional<PaperOptions> PaperCommands::askOptions(const QString &title)
{
    // A fresh random 64-bit number is offered each time the options are asked for.
    return m_prompts.askPrintOptions(title, QRandomGenerator::global()->generate64());
}

void PaperCommands::reportProblems(const QStringList &problems)
{
    if (!problems.isEmpty())
        m_prompts.showPlainMessage(problems.join(u'\n'), {});
}

void PaperCommands::printTest()
{
    const TTest test = m_currentTest();
    const std::optional<PaperOptions> options = askOptions(QStringLiteral("Печать"));
    if (!options)
        return;
    const Booklet booklet = buildBooklet(test, *options);
    m_prompts.previewBooklet(booklet);
    // The problems come from building the booklet, so they are named whether or not the preview
    // led to printing.
    reportProblems(booklet.problems);
}

namespace {

// Beside the test, named as it is; a test with no file yet goes by its name, and the dialog puts
// that into the folder it was last left in.
QString suggestedPdfName(const TTest &test)
{
    // Turns /a/quiz.TSF into /a/quiz.pdf, but /a/quiz.txt into /a/quiz.txt.pdf. Without a path,
    // the name 1/2 gives 1_2.pdf, an empty one тест.pdf, and .x gives тест.x.pdf, which keeps the
    // file from being hidden.
    QString name = test.TestPath;
    if (name.isEmpty()) {
        name = test.TestName.trimmed();
        name.replace(u'/', u'_');
        if (name.isEmpty() || name.startsWith(u'.'))
            name.prepend(QStringLiteral("тест"));
    } else if (name.endsWith(QStringLiteral(".tsf"), Qt::CaseInsensitive)) {
        name.chop(4);
    }
    return name + QStringLiteral(".pdf");
}

} // namespace

void PaperCommands::savePdf()
{
    const TTest test = m_currentTest();
    const std::optional<PaperOptions> options = askOptions(QStringLiteral("Сохранить в PDF"));
    if (!options)
        return;
    const std::optional<QString> path = m_prompts.choosePdfFile(suggestedPdfName(test));
    if (!path)
        return;
    reportProblems(savePaperPdf(test, *options, *path));
}

PaperCommands *addPaperCommands(QMenu &menu, QWidget &owner, Prompts &prompts,
                                std::function<TTest()> currentTest)
{
    auto *commands = new PaperCommands(owner, prompts, std::move(currentTest));
    // commands is the context object, so the connections end when it is destroyed; prompts is
    // captured by reference and has to live as long.
    QAction *print = menu.addAction(QStringLiteral("Печать…"), commands, [commands, &prompts] {
        runGuarded(prompts, [commands] { commands->printTest(); });
    });
    print->setObjectName(QStringLiteral("actPrint"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *pdf =
        menu.addAction(QStringLiteral("Сохранить в PDF…"), commands, [commands, &prompts] {
            runGuarded(prompts, [commands] { commands->savePdf(); });
        });
    pdf->setObjectName(QStringLiteral("actSavePdf"));
    return commands;
}
