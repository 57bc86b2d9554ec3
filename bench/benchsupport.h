#pragma once

#include "authoring/authoringrun.h"
#include "tests/support/recordingprompts.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/questioneditor.h"

#include <QCoreApplication>

// Answers every dialog as the author who only goes on would, so a measured step never waits for
// a person.
class GoingOnPrompts : public RecordingPrompts
{
public:
    GoingOnPrompts() { unansweredConfirm = true; }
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
    GoingOnPrompts prompts;
    TfrmQuestion editor{run, prompts};
    ShownEditor shown{editor};
    TfrmProps props{run, prompts, shown};
};
