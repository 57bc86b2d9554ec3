#pragma once

#include "paper/paperoptions.h"

#include <QString>

#include <optional>

struct Booklet;
class QWidget;

// The windows that printing shows, so tests can answer them instead of the author.
class PrintDialogs
{
public:
    virtual ~PrintDialogs() = default;

    // The print options dialog, opened with shuffleNumber offered; nothing when the author cancels.
    virtual std::optional<PaperOptions> askOptions(const QString &title, quint64 shuffleNumber) = 0;
    // The booklet's preview, from which the author prints through the print dialog.
    virtual void preview(const Booklet &booklet) = 0;
    // Where the PDF goes; nothing when the author cancels.
    virtual std::optional<QString> choosePdfFile(const QString &suggested) = 0;
};

class QtPrintDialogs : public PrintDialogs
{
public:
    explicit QtPrintDialogs(QWidget *parent) : m_parent(parent) {}

    std::optional<PaperOptions> askOptions(const QString &title, quint64 shuffleNumber) override;
    void preview(const Booklet &booklet) override;
    std::optional<QString> choosePdfFile(const QString &suggested) override;

private:
    QWidget *m_parent;
};
