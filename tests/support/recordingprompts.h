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

    void showError(const QString &text, const QString &cause) override
    {
        errors.append(text);
        causes.append(cause);
    }
    void showPlainMessage(const QString &text, const QString &cause) override
    {
        plainMessages.append(text);
        causes.append(cause);
    }

    std::optional<QString> chooseTestFile(const QString &) override
    {
        ++testFileDialogs;
        return next(testFileAnswers);
    }

    std::optional<QString> choosePicture() override { return next(pictureAnswers); }
    std::optional<QString> chooseTestFileToOpen(const QString &) override
    {
        ++testFileDialogs;
        return next(openTestAnswers);
    }
    std::optional<QString> chooseQuestionFile() override { return next(questionFileAnswers); }
    std::optional<ExportTarget> chooseExportFile() override
    {
        if (exportAnswers.empty())
            return std::nullopt;
        const std::optional<ExportTarget> answer = exportAnswers.front();
        exportAnswers.pop_front();
        return answer;
    }
    std::optional<QString> chooseResultsFolder() override { return next(resultsFolderAnswers); }
    std::optional<QString> chooseResultsFile() override { return next(resultsFileAnswers); }
    void showAbout() override { ++aboutBoxes; }
    bool confirm(const QString &question, const QString &) override
    {
        questions.append(question);
        const bool answer = !confirmAnswers.empty() && confirmAnswers.front();
        if (!confirmAnswers.empty())
            confirmAnswers.pop_front();
        return answer;
    }
    EndedRunChoice offerEndedRun(const QString &question) override
    {
        endedRunOffers.append(question);
        const EndedRunChoice answer =
            endedRunAnswers.empty() ? EndedRunChoice::Later : endedRunAnswers.front();
        if (!endedRunAnswers.empty())
            endedRunAnswers.pop_front();
        return answer;
    }

private:
    static std::optional<QString> next(std::deque<QString> &answers)
    {
        if (answers.empty() || answers.front().isNull()) {
            if (!answers.empty())
                answers.pop_front();
            return std::nullopt;
        }
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
