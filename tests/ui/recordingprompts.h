/*
 * Lets tests run code that asks the user something without opening a dialog. A test queues its
 * answers first and reads the recorded messages afterwards; each choice uses up one answer.
 */
#pragma once

#include "prompts.h"

#include <QStringList>

#include <deque>

// Answers the dialogs from queues filled in advance and keeps every message that was shown.
class RecordingPrompts : public Prompts
{
public:
    QStringList errors;
    QStringList plainMessages;
    std::deque<std::optional<QString>> testFileAnswers;
    std::deque<std::optional<QString>> pictureAnswers;
    int testFileDialogs = 0;

    void showError(const QString &text) override { errors.append(text); }
    void showPlainMessage(const QString &text) override { plainMessages.append(text); }

    std::optional<QString> chooseTestFile(const QString &) override
    {
        ++testFileDialogs;
        return next(testFileAnswers);
    }

    std::optional<QString> choosePicture() override { return next(pictureAnswers); }

private:
    // An empty queue gives the same result as a queued empty answer: no file chosen. The front is
    // copied before it is removed.
    static std::optional<QString> next(std::deque<std::optional<QString>> &answers)
    {
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
