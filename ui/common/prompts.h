#pragma once

#include "authoring/importplan.h"
#include "check/problem.h"
#include "formats/common/exportfile.h"
#include "formats/common/importresult.h"
#include "paper/paperoptions.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct Booklet;
class QFileDialog;
class QWidget;

// Where "Экспорт вопросов…" writes, and in which format.
struct ExportTarget
{
    QString path;
    ExportFormat format = ExportFormat::Gift;
};

// The start-up offer of a run that ended without being saved.
enum class EndedRunChoice { Restore, Remove, Later };

// Every message box, file dialog and modal window the windows ask the author through goes
// through this, so tests can answer them in advance and read what the author would have been
// shown.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // cause: a sentence naming why, shown under the text; empty when unknown.
    virtual void showError(const QString &text, const QString &cause) = 0;
    virtual void showPlainMessage(const QString &text, const QString &cause) = 0;
    // The test file save dialog; nothing when the author cancels.
    virtual std::optional<QString> chooseTestFile(const QString &current) = 0;
    // The picture import dialog; nothing when the author cancels.
    virtual std::optional<QString> choosePicture() = 0;
    // The dialog of "Открыть тест…", which names an existing file; nothing when cancelled.
    virtual std::optional<QString> chooseTestFileToOpen(const QString &current) = 0;
    // The dialog of "Импорт вопросов…", which names another tool's question file.
    virtual std::optional<QString> chooseQuestionFile() = 0;
    // The save dialog of "Экспорт вопросов…"; its filter tells the format.
    virtual std::optional<ExportTarget> chooseExportFile() = 0;
    // The folder of attempt files "Результаты…" reads; nothing when cancelled.
    virtual std::optional<QString> chooseResultsFolder() = 0;
    // Where the results are saved: its extension (.xlsx, .csv, .pdf) tells the format.
    virtual std::optional<QString> chooseResultsFile() = 0;
    virtual void showAbout() = 0;
    // A question the author answers with the action it names or with "Отмена".
    virtual bool confirm(const QString &question, const QString &action) = 0;
    virtual EndedRunChoice offerEndedRun(const QString &question) = 0;

    // "Проверить тест": the report of problems; the question whose problem the author chose.
    virtual std::optional<qint32> showCheckReport(const std::vector<Problem> &problems) = 0;
    // What an import into a test of questionCountNow questions would take: the author's choice
    // when the author accepts, with result replaced by the file as read again in the encoding
    // the author chose, if another.
    virtual std::optional<ImportChoice> previewImport(ImportResult &result,
                                                      const QStringList &replacedPictures,
                                                      const ImportReread &reread,
                                                      qint32 questionCountNow) = 0;
    // The print options, with shuffleNumber offered; nothing when the author cancels.
    virtual std::optional<PaperOptions> askPrintOptions(const QString &title,
                                                        quint64 shuffleNumber) = 0;
    // The booklet's preview, from which the author prints through the print dialog.
    virtual void previewBooklet(const Booklet &booklet) = 0;
    // Where the PDF goes; nothing when the author cancels.
    virtual std::optional<QString> choosePdfFile(const QString &suggested) = 0;
    // The scanned sheets (PDF, PNG, JPEG, TIFF); empty when the teacher cancels.
    virtual QStringList chooseScans() = 0;
    // The class list that names the students by journal number; nothing when the teacher goes on
    // without one.
    virtual std::optional<QString> chooseClassList() = 0;
};

class QtPrompts : public Prompts
{
public:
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

// The test file save dialog, set up but not yet shown.
std::unique_ptr<QFileDialog> makeTestFileDialog(QWidget *parent, const QString &current);

// The title of the program's message boxes: its program file's name without extension, every
// letter after the first in lower case.
QString applicationTitle();
QString titleFromProgramFile(const QString &programFile);
