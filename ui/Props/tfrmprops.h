#pragma once

#include "authoring/unsavedrun.h"
#include "testfile/layout.h"

#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AuthoringRun;
class ButtonEdit;
class IntSpinEdit;
class Prompts;
class QCheckBox;
class QGroupBox;
class QLabel;
class QAction;
class QLineEdit;
class QMenu;
class RecentTests;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QuestionEditor;
struct TTest;

// Starts another instance of this program with arguments; false when it could not be started.
using StartInstance = std::function<bool(const QStringList &arguments)>;
bool startProgramInstance(const QStringList &arguments);

// The test properties window, the program's main window: the test's header, where the file
// lives, and the road from there to the question editor and the saved test.
class TfrmProps : public QWidget
{
    Q_OBJECT

public:
    TfrmProps(AuthoringRun &run, Prompts &prompts, QuestionEditor &editor,
              QWidget *parent = nullptr);

    // These throw AppError; the window's own handlers show what they throw.
    void OpenTest(const QString &path);
    void GatherProps();
    void PrepareQuestions();
    void SaveTest();

    // Opens the test at path as the browse button's flow opens a chosen name: a name given on the
    // command line or dropped onto the window. Shows its own messages.
    void openChosenFile(const QString &path);
    // As choosing a problem in the check report: the editor opens on question n of the opened
    // test, as the results window asks for a flagged question. Without an opened test nothing
    // happens (opening it said why); a test without question n says so.
    void editQuestion(qint32 n);

    // Before the window is first shown: offers each run that ended unsaved, newest first, until
    // one is restored; from then on keeps this run's unsaved work in its recovery file.
    void offerEndedRuns();
    // Where the recovery file's time comes from; tests set their own.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // How "Новый тест" and "Открыть другой тест…" start the fresh run; tests record it instead.
    void setStartInstance(StartInstance start) { m_startInstance = std::move(start); }
    // Where "Последние тесты" is kept; without it the menu stays empty and nothing is kept.
    void setRecentTests(RecentTests &recent) { m_recentTests = &recent; }

private:
    void createMenu();
    void createFreshRunActions(QMenu &file);
    void createRecentTestsMenu(QMenu &file);
    void fillRecentTests(QMenu &menu);
    void openRecentTest(const QString &path);
    void rememberRecentTest(const QString &path);
    void createControls();
    void createShortcuts();
    void createGradingRows();
    void setTabOrder();
    void connectHandlers();

    void cePathButtonClick();
    void openTestClick();
    void checkTestClick();
    void importQuestionsClick();
    void exportQuestionsClick();
    void buildQuestions();
    void showEditorAt(qint32 n);
    void openFileNamed(const std::optional<QString> &name);
    bool pathMayChange() const;
    void guarded(void (TfrmProps::*action)());
    void guarded(const std::function<void()> &action);
    void gatherInto(TTest &test) const;
    // The test with the header on screen, leaving the run's own test as it is.
    TTest shownTest() const;
    void showHeaderField(const TTest &header, Layout::HeaderLine field);

    void showOpenedHeader(const QString &path);
    void lockPathAndCount();
    void endRun();
    void startFreshRun(const QStringList &arguments);

    TypedHeader typedHeader() const;
    void showTypedHeader(const TypedHeader &header);
    bool headerTyped() const;
    bool mayReplaceTyped(const QString &path);
    void watchUnsavedWork();
    void keepUnsaved();
    UnsavedRun unsavedRun() const;
    void restoreRun(const UnsavedRun &run);

    QString description() const;
    void setDescription(const QString &text);

    AuthoringRun &m_run;
    TTest &m_test; // the run's CurrentTest
    Prompts &m_prompts;
    QuestionEditor &m_editor;

    std::unique_ptr<UnsavedRunFile> m_unsaved;
    // The header as it was last shown from defaults or a file; nothing when it was restored, as
    // everything restored is unsaved.
    std::optional<TypedHeader> m_untouchedHeader;
    bool m_showingHeader = false; // filling the window is not the author's change
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTime;

    QMenuBar *m_menuBar = nullptr;
    QAction *actOpenTest = nullptr;
    QAction *actNewTest = nullptr;
    QAction *actOpenOtherTest = nullptr;
    StartInstance m_startInstance = startProgramInstance;
    bool m_runOver = false;
    RecentTests *m_recentTests = nullptr;
    QAction *actImportQuestions = nullptr;

    QLabel *lblQInfo = nullptr;
    QLineEdit *edName = nullptr;
    QLineEdit *edDisc = nullptr;
    QPlainTextEdit *meDescription = nullptr;
    ButtonEdit *cePath = nullptr;
    IntSpinEdit *seQCount = nullptr;
    QCheckBox *cbOrder = nullptr;
    QLineEdit *edPass = nullptr;
    QCheckBox *cbCrypt = nullptr;
    QGroupBox *sGroupBox1 = nullptr;
    QLineEdit *ed2 = nullptr;
    QLineEdit *ed3 = nullptr;
    QLineEdit *ed4 = nullptr;
    QLineEdit *ed5 = nullptr;
    IntSpinEdit *seMax2 = nullptr;
    IntSpinEdit *seMax3 = nullptr;
    IntSpinEdit *seMax4 = nullptr;
    QLineEdit *edMax5 = nullptr;
    QLineEdit *edRes2 = nullptr;
    QLineEdit *edRes3 = nullptr;
    QLineEdit *edRes4 = nullptr;
    QLineEdit *edRes5 = nullptr;
    QPushButton *seCancel = nullptr;
    QPushButton *sbSave = nullptr;
    QPushButton *sbNext = nullptr;
};
