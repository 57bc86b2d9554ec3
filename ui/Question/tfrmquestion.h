#pragma once

#include "authoring/shownquestion.h"
#include "ui/Question/problemmarks.h"
#include "ui/common/questioneditor.h"

#include <QDialog>

#include <array>
#include <optional>

class AuthoringRun;
class CheckListBox;
class IntSpinEdit;
class PictureView;
class QAction;
class QMenu;
class Prompts;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
struct TTest;
struct TQuestion;

// The question editor: one question of the test at a time, stored on every move to another.
class TfrmQuestion : public QDialog, public QuestionEditor
{
    Q_OBJECT

    static constexpr int QuestionPanelWidth = 608;

public:
    TfrmQuestion(AuthoringRun &run, Prompts &prompts, QWidget *parent = nullptr);

    // Makes the controls. The editor stays hidden until the author asks for it, and making them
    // was half of start-up, so the first showing, the first list entry or ShowQ/SaveQ does it;
    // a test that looks at the controls before any of those calls it.
    void build();
    void setVisible(bool visible) override;

    // These throw AppError; the window's own handlers show what they throw.
    void ShowQ(qint32 n);
    void SaveQ(qint32 n);

    void clearQuestionList() override;
    void appendQuestionEntry(const QString &text) override;
    void showModal() override;
    void showModalAt(qint32 n) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createControls();
    QFrame *createAnswersPanel();
    QFrame *createButtonsPanel();
    void setTabOrder();
    int defaultListWidth() const;
    void createShortcuts();
    void connectHandlers();

    void lbQListClick(int row);
    void sbNextClick();
    void sbFinishClick();
    void sbImportImageClick();
    void seACountChange();
    void cbImageChange();
    void answerEditChange(QLineEdit *edit);
    void splitterMoved();

    void showPicture(qint32 n, const TQuestion &q);
    ShownQuestion shownQuestion() const;
    void showQuestionText(const QString &text);
    void showAnswerRows(qint32 count);
    void selectEntry(int row);
    void guarded(const std::function<void()> &action);

    AuthoringRun &m_run;
    TTest &m_test; // the run's CurrentTest
    Prompts &m_prompts;
    bool m_placed = false;
    bool m_textShownCut = false; // the shown text is a cut preview, so storing keeps the whole
    qint32 m_firstShown = 1;     // the question a showing starts on

    CheckListBox *lbQList = nullptr;
    QSplitter *Splitter = nullptr;
    QFrame *pnlQ = nullptr;
    QLabel *lblQInfo = nullptr;
    QPlainTextEdit *meQText = nullptr;
    QFrame *pnlAnswers = nullptr;
    std::array<QCheckBox *, 6> RightChecks{};
    std::array<QLineEdit *, 6> AnswerEdits{};
    QCheckBox *cbImage = nullptr;
    QPushButton *sbImportImage = nullptr;
    PictureView *Image = nullptr;
    QFrame *pnlButtons = nullptr;
    IntSpinEdit *seACount = nullptr;
    IntSpinEdit *seTime = nullptr;
    QPushButton *sbFinish = nullptr;
    QPushButton *sbNext = nullptr;
    std::optional<ProblemMarks> m_marks;
    QMenu *m_keysMenu = nullptr;
    QAction *m_previous = nullptr;
};
