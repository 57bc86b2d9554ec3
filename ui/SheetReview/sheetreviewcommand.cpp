/*
 * Takes the teacher from a menu command to an open review of scanned sheets. reviewSheets checks
 * the test file, asks for the scans and then the class list, reads them all into one
 * SheetReviewInput and moves that into the review window. Leaving early gives a null pointer,
 * while a thrown error reaches the guard around the menu action.
 */
#include "ui/SheetReview/sheetreviewcommand.h"

#include "authoring/wholetest.h"
#include "testfile/wholefile.h"
#include "ui/Results/resultscommand.h"
#include "ui/SheetReview/sheetreview.h"
#include "ui/common/guarded.h"
#include "ui/common/prompts.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>

namespace {

// Reading a class's scans takes seconds; the cursor says the program is at it.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

SheetReview *reviewSheets(QWidget &window, Prompts &prompts, const QString &testPath)
{
    if (testPath.isEmpty() || !QFileInfo(testPath).isFile()) {
        prompts.showPlainMessage(
            QStringLiteral("Сначала откройте или сохраните тест, бланки которого проверяются."),
            QStringLiteral("Бланки читаются по файлу теста, с которого они напечатаны."));
        return nullptr;
    }
    const QStringList scans = prompts.chooseScans();
    if (scans.isEmpty())
        return nullptr;
    // Having no class list does not cancel the command: the sheets are then read with an empty
    // one.
    const std::optional<QString> classList = prompts.chooseClassList();
    SheetReviewInput input{readWholeTest(testPath),
                           testPath,
                           readWholeFile(testPath),
                           {},
                           classList ? readClassList(*classList) : ClassList()};
    {
        // The block ends the wait cursor before the review appears, and also when readSheets
        // throws.
        const WaitCursor reading;
        input.batch = readSheets(input.test, input.testBytes, scans, input.classList);
    }
    // The callback holds window and prompts by reference, so both must outlive the review; as its
    // parent, window deletes it at the latest.
    auto *review = new SheetReview(
        std::move(input), prompts,
        [&window, &prompts](const QString &folder) { openResultsWindow(window, prompts, folder); },
        &window);
    // Closing deletes the review, so the returned pointer is good only until then.
    review->setAttribute(Qt::WA_DeleteOnClose);
    review->show();
    return review;
}

void addSheetReviewCommand(QMenu &menu, QWidget &window, Prompts &prompts,
                           std::function<QString()> testPath)
{
    // testPath is called at each choice of the command, so the review gets the path as it is then,
    // not as it was when the menu was built.
    QAction *action =
        menu.addAction(QStringLiteral("Проверить бланки…"), &window, [&window, &prompts, testPath] {
            runGuarded(prompts, [&] { reviewSheets(window, prompts, testPath()); });
        });
    action->setObjectName(QStringLiteral("actReviewSheets"));
}
