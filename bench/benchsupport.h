#pragma once

#include "authoring/authoringrun.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/prompts.h"
#include "ui/common/questioneditor.h"

#include <QCoreApplication>

// Answers no dialog and shows nothing: the measured steps must not wait for a person.
class SilentPrompts : public Prompts
{
public:
    QStringList messages;
    void showError(const QString &text, const QString &) override { messages.append(text); }
    void showPlainMessage(const QString &text, const QString &) override { messages.append(text); }
    std::optional<QString> chooseTestFile(const QString &) override { return std::nullopt; }
    std::optional<QString> choosePicture() override { return std::nullopt; }
    std::optional<QString> chooseTestFileToOpen(const QString &) override { return std::nullopt; }
    std::optional<QString> chooseQuestionFile() override { return std::nullopt; }
    std::optional<ExportTarget> chooseExportFile() override { return std::nullopt; }
    std::optional<QString> chooseResultsFolder() override { return std::nullopt; }
    std::optional<QString> chooseResultsFile() override { return std::nullopt; }
    void showAbout() override {}
    bool confirm(const QString &, const QString &) override { return true; }
    EndedRunChoice offerEndedRun(const QString &) override { return EndedRunChoice::Later; }
    std::optional<qint32> showCheckReport(const std::vector<Problem> &) override { return {}; }
    std::optional<qint32> previewImport(ImportResult &, const QStringList &,
                                        const ImportReread &) override
    {
        return std::nullopt;
    }
    std::optional<PaperOptions> askPrintOptions(const QString &, quint64) override { return {}; }
    void previewBooklet(const Booklet &) override {}
    std::optional<QString> choosePdfFile(const QString &) override { return std::nullopt; }
    QStringList chooseScans() override { return {}; }
    std::optional<QString> chooseClassList() override { return std::nullopt; }
};

// The real editor, shown without a modal loop of its own, so a measurement can go on past it.
class ShownEditor : public QuestionEditor
{
public:
    explicit ShownEditor(TfrmQuestion &editor) : m_editor(editor) {}

    void clearQuestionList() override { m_editor.clearQuestionList(); }
    void appendQuestionEntry(const QString &text) override { m_editor.appendQuestionEntry(text); }
    void showModal() override
    {
        m_editor.show();
        QCoreApplication::processEvents();
    }
    void showModalAt(qint32) override { showModal(); }

private:
    TfrmQuestion &m_editor;
};

// Both windows and the run they share, as start-up makes them, with the editor shown modelessly.
struct Session
{
    AuthoringRun run;
    SilentPrompts prompts;
    TfrmQuestion editor{run, prompts};
    ShownEditor shown{editor};
    TfrmProps props{run, prompts, shown};
};
