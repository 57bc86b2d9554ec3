#pragma once

#include "ui/common/prompts.h"

#include <QStringList>

#include <deque>

// Answers the dialogs from queues filled in advance and keeps every message that was shown.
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
    // The questions asked, and the answers given, in order; nothing left answers "Отмена".
    QStringList questions;
    std::deque<bool> confirmAnswers;
    QStringList endedRunOffers;
    std::deque<EndedRunChoice> endedRunAnswers;
    int testFileDialogs = 0;
    int aboutBoxes = 0;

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
};
