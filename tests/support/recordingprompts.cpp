/*
 * Tests load the replies before driving a window and read the recorded lists afterwards, so no
 * method here waits for a user. Replies come in two kinds: queues give up one entry per call,
 * front first, while single fields such as printOptions or pdfFile stay set and serve again on the
 * next call. A queue that has run out does not fail the test: file dialogs then count as
 * cancelled, and the two questions fall back to a default.
 */
#include "tests/support/recordingprompts.h"

#include "ui/Import/importpreview.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

// A null entry is used up, an empty queue stays as it is, and both give nothing: a queue of null,
// "a" yields nothing, then "a", then nothing from there on.
std::optional<QString> next(std::deque<QString> &answers)
{
    if (answers.empty() || answers.front().isNull()) {
        // Calling pop_front() on an empty deque is undefined, so only a null entry is removed
        // here.
        if (!answers.empty())
            answers.pop_front();
        return std::nullopt;
    }
    // Copied before the pop, which destroys the element front() refers to.
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void RecordingPrompts::showError(const QString &text, const QString &cause)
{
    errors.append(text);
    // Both boxes share this list, so its indexes match errors only while no plain message comes
    // between: after error, plain, error the second error is errors[1] but its cause is causes[2].
    causes.append(cause);
}

void RecordingPrompts::showPlainMessage(const QString &text, const QString &cause)
{
    plainMessages.append(text);
    causes.append(cause);
}

std::optional<QString> RecordingPrompts::chooseTestFile(const QString &)
{
    // Counted before the answer is looked up, so cancelled dialogs count too.
    ++testFileDialogs;
    return next(testFileAnswers);
}

std::optional<QString> RecordingPrompts::choosePicture()
{
    return next(pictureAnswers);
}

std::optional<QString> RecordingPrompts::chooseTestFileToOpen(const QString &)
{
    ++testFileDialogs;
    return next(openTestAnswers);
}

std::optional<QString> RecordingPrompts::chooseQuestionFile()
{
    return next(questionFileAnswers);
}

std::optional<ExportTarget> RecordingPrompts::chooseExportFile()
{
    if (exportAnswers.empty())
        return std::nullopt;
    // An entry holding nothing is popped like any other, so one cancelled export uses up one
    // place.
    const std::optional<ExportTarget> answer = exportAnswers.front();
    exportAnswers.pop_front();
    return answer;
}

std::optional<QString> RecordingPrompts::chooseResultsFolder()
{
    return next(resultsFolderAnswers);
}

std::optional<QString> RecordingPrompts::chooseResultsFile()
{
    return next(resultsFileAnswers);
}

void RecordingPrompts::showAbout()
{
    ++aboutBoxes;
}

bool RecordingPrompts::confirm(const QString &question, const QString &)
{
    questions.append(question);
    if (confirmAnswers.empty())
        return unansweredConfirm;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

EndedRunChoice RecordingPrompts::offerEndedRun(const QString &question)
{
    endedRunOffers.append(question);
    const EndedRunChoice answer =
        endedRunAnswers.empty() ? EndedRunChoice::Later : endedRunAnswers.front();
    if (!endedRunAnswers.empty())
        endedRunAnswers.pop_front();
    return answer;
}

std::optional<qint32> RecordingPrompts::showCheckReport(const std::vector<Problem> &problems)
{
    checkReports.push_back(problems);
    return checkReportAnswer;
}

// Answered in the real preview, as the author would answer it, without its modal loop.
std::optional<ImportChoice> RecordingPrompts::previewImport(ImportResult &result,
                                                            const QStringList &replacedPictures,
                                                            const ImportReread &,
                                                            qint32 questionCountNow)
{
    // Copied before the preview receives result by reference, and kept even when the answer is to
    // cancel.
    importPreviews.push_back({result, replacedPictures, questionCountNow});
    if (!importPreviewAnswer)
        return std::nullopt;
    ImportPreview preview(result, replacedPictures);
    preview.offerBoundsFrom(questionCountNow);
    // A QSpinBox clamps to its range, so seconds outside it would not be taken as given.
    preview.secondsBox()->setValue(*importPreviewAnswer);
    preview.boundsBox()->setChecked(importTakesBounds);
    return preview.choice();
}

std::optional<PaperOptions> RecordingPrompts::askPrintOptions(const QString &title,
                                                              quint64 shuffleNumber)
{
    printOptionTitles.append(title);
    // Only the latest number is kept, while the titles pile up.
    offeredShuffleNumber = shuffleNumber;
    return printOptions;
}

void RecordingPrompts::previewBooklet(const Booklet &booklet)
{
    previewedBooklets.push_back(booklet);
}

std::optional<QString> RecordingPrompts::choosePdfFile(const QString &suggested)
{
    suggestedPdfFiles.append(suggested);
    return pdfFile;
}

QStringList RecordingPrompts::chooseScans()
{
    return scansAnswer;
}

std::optional<QString> RecordingPrompts::chooseClassList()
{
    return classListAnswer;
}
