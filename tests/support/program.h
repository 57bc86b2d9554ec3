#pragma once

#include "authoring/authoringrun.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/uifixtures.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/buttonedit.h"
#include "ui/common/intspinedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

// The pair of windows and the run they share, as start-up makes them.
struct Program
{
    AuthoringRun run;
    TTest &test = run.CurrentTest;
    RecordingPrompts prompts;
    TfrmQuestion editor{run, prompts};
    TfrmProps props{run, prompts, editor};

    Program() { editor.build(); }

    template <typename Widget> Widget *at(const QWidget &window, const char *name)
    {
        return control<Widget>(window, name);
    }
    QLineEdit *field(const char *name) { return at<QLineEdit>(props, name); }
    IntSpinEdit *propsSpin(const char *name) { return at<IntSpinEdit>(props, name); }
    IntSpinEdit *editorSpin(const char *name) { return at<IntSpinEdit>(editor, name); }
    QLineEdit *answer(int k)
    {
        return at<QLineEdit>(editor, QStringLiteral("ed%1").arg(k).toLatin1());
    }
    QCheckBox *mark(int k)
    {
        return at<QCheckBox>(editor, QStringLiteral("cb%1").arg(k).toLatin1());
    }
    QPlainTextEdit *questionText() { return at<QPlainTextEdit>(editor, "meQText"); }
    void clickIn(const QWidget &window, const char *name)
    {
        QTest::mouseClick(at<QPushButton>(window, name), Qt::LeftButton);
    }

    void choosePath(const QString &path)
    {
        prompts.testFileAnswers.push_back(path);
        QTest::mouseClick(at<ButtonEdit>(props, "cePath")->button(), Qt::LeftButton);
    }

    // Presses "Редактирование вопросов" and works in the modal editor until it closes.
    void editQuestions(const std::function<void()> &work)
    {
        whileEditorIsOpen(work, [this] { clickIn(props, "sbNext"); });
    }

    // Works in the modal editor, which open brings up, until it closes.
    void whileEditorIsOpen(const std::function<void()> &work, const std::function<void()> &open)
    {
        bool ran = false;
        QTimer::singleShot(0, &editor, [&] {
            ran = true;
            work();
            if (editor.isVisible()) // a failed check must not leave the run hanging
                editor.reject();
        });
        open();
        QVERIFY(ran);
    }
};
