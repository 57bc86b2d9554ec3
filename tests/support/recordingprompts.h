#pragma once

#include "paper/booklet.h"
#include "ui/common/prompts.h"

#include <QStringList>

#include <deque>
#include <vector>

// Answers every dialog the windows show from answers given in advance and keeps what the author
// would have been shown.
class RecordingPrompts : public Prompts
{
public:
    QStringList errors;
    QStringList plainMessages;
    // The cause shown under each message of either box, in the order the boxes came.
    QStringList causes;
    // A null string stands for the author cancelling the dialog.
    std::deque<QString> testFileAnswers;
    std::deque<QString> pictureAnswers;
    std::deque<QString> openTestAnswers;
    std::deque<QString> questionFileAnswers;
    // Nothing stands for the author cancelling the export dialog.
    std::deque<std::optional<ExportTarget>> exportAnswers;
    std::deque<QString> resultsFolderAnswers;
    std::deque<QString> resultsFileAnswers;
    // The questions asked, and the answers given, in order; nothing left answers
    // unansweredConfirm, "Отмена" unless a run that must not stop sets it.
    QStringList questions;
    std::deque<bool> confirmAnswers;
    bool unansweredConfirm = false;
    QStringList endedRunOffers;
    std::deque<EndedRunChoice> endedRunAnswers;
    int testFileDialogs = 0;
    int aboutBoxes = 0;

    // The problems of each check report shown; every report answers checkReportAnswer.
    std::vector<std::vector<Problem>> checkReports;
    std::optional<qint32> checkReportAnswer;
    // What each import preview was shown; every preview answers importPreviewAnswer (nothing:
    // cancelled), with the grade bounds it offers taken when importTakesBounds.
    struct ImportPreviewShown
    {
        ImportResult result;
        QStringList replacedPictures;
        qint32 questionCountNow = 0;
    };
    std::vector<ImportPreviewShown> importPreviews;
    std::optional<qint32> importPreviewAnswer;
    bool importTakesBounds = false;

    // The print options dialogs' titles, each answered by printOptions (nothing: cancelled).
    QStringList printOptionTitles;
    quint64 offeredShuffleNumber = 0;
    std::optional<PaperOptions> printOptions;
    std::vector<Booklet> previewedBooklets;
    // The names each PDF dialog suggested; every one answers pdfFile (nothing: cancelled).
    QStringList suggestedPdfFiles;
    std::optional<QString> pdfFile;
    // The scans chosen (empty: cancelled) and the class list (nothing: none).
    QStringList scansAnswer;
    std::optional<QString> classListAnswer;

    // No message of either box was shown.
    bool noMessages() const { return errors.isEmpty() && plainMessages.isEmpty(); }

    void showError(const QString &text, const QString &cause) override;
    void showPlainMessage(const QString &text, const QString &cause) override;
    std::optional<QString> chooseTestFile(const QString &current) override;
    std::optional<QString> choosePicture() override;
    std::optional<QString> chooseTestFileToOpen(const QString &current) override;
    std::optional<QString> chooseQuestionFile() override;
    std::optional<ExportTarget> chooseExportFile() override;
    std::optional<QString> chooseResultsFolder() override;
    std::optional<QString> chooseResultsFile() override;
    void showAbout() override;
    bool confirm(const QString &question, const QString &action) override;
    EndedRunChoice offerEndedRun(const QString &question) override;
    std::optional<qint32> showCheckReport(const std::vector<Problem> &problems) override;
    std::optional<ImportChoice> previewImport(ImportResult &result,
                                              const QStringList &replacedPictures,
                                              const ImportReread &reread,
                                              qint32 questionCountNow) override;
    std::optional<PaperOptions> askPrintOptions(const QString &title,
                                                quint64 shuffleNumber) override;
    void previewBooklet(const Booklet &booklet) override;
    std::optional<QString> choosePdfFile(const QString &suggested) override;
    QStringList chooseScans() override;
    std::optional<QString> chooseClassList() override;
};
