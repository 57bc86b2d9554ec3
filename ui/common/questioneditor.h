#pragma once

#include <QString>

#include <functional>

// What the test properties window needs of the question editor, and no more.
class QuestionEditor
{
public:
    virtual ~QuestionEditor() = default;

    virtual void clearQuestionList() = 0;
    virtual void appendQuestionEntry(const QString &text) = 0;
    // Shows the editor modally on the run's CurrentQ and returns when it closes.
    virtual void showModal() = 0;
    // The same, on question n instead: a problem of the check report was chosen.
    virtual void showModalAt(qint32 n) = 0;

    // Runs after every question the editor stores, so the run's unsaved work can be kept.
    void setQuestionStored(std::function<void()> handler) { m_questionStored = std::move(handler); }

protected:
    void questionStored() const
    {
        if (m_questionStored)
            m_questionStored();
    }

private:
    std::function<void()> m_questionStored;
};
