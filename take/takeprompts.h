#pragma once

#include <QString>

#include <optional>

class QWidget;

// Every message box and question the test-taking window shows goes through this, so tests
// answer them in advance and read what the student would have been shown.
class TakePrompts
{
public:
    virtual ~TakePrompts() = default;

    virtual void showError(const QString &text, const QString &cause) = 0;
    // "Прервать тест?": true when the student confirms leaving.
    virtual bool confirmLeave() = 0;
    // The test's password for leaving a full-screen test early; nothing when cancelled.
    virtual std::optional<QString> askPassword() = 0;
    // An unfinished attempt of the same student was found: true for "Продолжить", false to
    // start again.
    virtual bool offerResume(qint32 answered, qint32 total) = 0;
    // The end of a trial run: true when the author keeps its attempt file.
    virtual bool offerKeepPreview() = 0;
};

class QtTakePrompts : public TakePrompts
{
public:
    explicit QtTakePrompts(QWidget *parent) : m_parent(parent) {}

    void showError(const QString &text, const QString &cause) override;
    bool confirmLeave() override;
    std::optional<QString> askPassword() override;
    bool offerResume(qint32 answered, qint32 total) override;
    bool offerKeepPreview() override;

private:
    QWidget *m_parent;
};
