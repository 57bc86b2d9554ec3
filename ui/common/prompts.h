#pragma once

#include <QString>

#include <optional>

// Every message box and file dialog the windows show goes through this, so tests can answer
// them in advance and read what the author would have been shown.
class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual void showError(const QString &text) = 0;
    virtual void showPlainMessage(const QString &text) = 0;
    // The test file save dialog; nothing when the author cancels.
    virtual std::optional<QString> chooseTestFile(const QString &current) = 0;
    // The picture import dialog; nothing when the author cancels.
    virtual std::optional<QString> choosePicture() = 0;
};

class QtPrompts : public Prompts
{
public:
    void showError(const QString &text) override;
    void showPlainMessage(const QString &text) override;
    std::optional<QString> chooseTestFile(const QString &current) override;
    std::optional<QString> choosePicture() override;
};

// The title of the program's message boxes: its program file's name without extension, every
// letter after the first in lower case.
QString applicationTitle();
QString titleFromProgramFile(const QString &programFile);
