#pragma once

#include <QStringList>

#include <optional>

// The dialogs of "Проверить бланки…", so tests can answer them instead of the teacher.
class ScanDialogs
{
public:
    virtual ~ScanDialogs() = default;

    // The scanned files (PDF, PNG, JPEG, TIFF); empty when the teacher cancels.
    virtual QStringList chooseScans() = 0;
    // The class list that names the students by journal number; nothing when the teacher goes on
    // without one.
    virtual std::optional<QString> chooseClassList() = 0;
};

class QtScanDialogs : public ScanDialogs
{
public:
    QStringList chooseScans() override;
    std::optional<QString> chooseClassList() override;
};
