/*
 * Fills the header boxes from an opened or imported test, gathers them back into the run's test,
 * and leads on to the question editor and the save. The run's test lags behind the screen until
 * GatherProps copies the boxes over, so building the question table, checking and saving start
 * with it. buildQuestions is the turning point: before it the path may change and a file may be
 * opened or imported; after it path and count are locked and the save button shows. Code that may
 * throw runs through guarded, which ends an error as a message.
 */
#include "ui/Props/tfrmprops.h"

#include "authoring/authoringrun.h"
#include "model/integertext.h"
#include "model/linebreaks.h"
#include "model/test.h"
#include "testfile/paths.h"
#include "ui/Check/problemsasedited.h"
#include "ui/Export/exportcommand.h"
#include "ui/Props/filedrops.h"
#include "ui/Props/gradingmarks.h"
#include "ui/Props/replacedversion.h"
#include "ui/common/buttonedit.h"
#include "ui/common/guarded.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"
#include "ui/common/menuletters.h"
#include "ui/common/prompts.h"
#include "ui/common/questioneditor.h"
#include "ui/common/shortcuts.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {

// A grade's lower bound follows the upper bound of the grade below it, exactly as typed, however
// large; a text that is no number counts as 0.
void followBound(IntSpinEdit *upper, QLineEdit *nextLower)
{
    // The bound travels as text: 40 typed as one grade's upper bound makes the next grade start at
    // 41.
    QObject::connect(upper, &IntSpinEdit::textChanged, nextLower,
                     [nextLower](const QString &text) { nextLower->setText(successorText(text)); });
}

} // namespace

TfrmProps::TfrmProps(AuthoringRun &run, Prompts &prompts, QuestionEditor &editor, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_run(run), m_test(run.CurrentTest), m_prompts(prompts), m_editor(editor)
{
    setObjectName(QStringLiteral("frmProps"));
    setWindowTitle(QStringLiteral("Quorvex"));
    // The order matters: createShortcuts looks up the file menu and uses the buttons, and the
    // handlers connect to the boxes, so menu and controls come first.
    createMenu();
    createControls();
    setTabOrder();
    createShortcuts();
    connectHandlers();
    watchUnsavedWork();
    new TestFileDrops(
        *this, [this] { return pathMayChange(); },
        [this](const QString &path) { openChosenFile(path); });
    // Taken once the boxes hold their defaults. headerTyped and keepUnsaved compare with it, so a
    // window nobody typed in counts as having nothing to lose.
    m_untouchedHeader = typedHeader();
    Look::centreOnDesktop(*this);
}

void TfrmProps::connectHandlers()
{
    followBound(seMax2, ed3);
    followBound(seMax3, ed4);
    followBound(seMax4, ed5);
    connect(seQCount, &IntSpinEdit::textChanged, edMax5, &QLineEdit::setText);
    new GradingMarks({seMax2, seMax3, seMax4, seQCount}, {seMax2, seMax3, seMax4, edMax5}, this);
    connect(cePath, &ButtonEdit::buttonClicked, this,
            [this] { guarded(&TfrmProps::cePathButtonClick); });
    connect(sbNext, &QPushButton::clicked, this, [this] { guarded(&TfrmProps::PrepareQuestions); });
    connect(sbSave, &QPushButton::clicked, this, [this] { guarded(&TfrmProps::SaveTest); });
    connect(seCancel, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmProps::guarded(void (TfrmProps::*action)())
{
    guarded([this, action] { (this->*action)(); });
}

// An exception must not travel back into Qt's event loop, so slots that call throwing code go
// through here.
void TfrmProps::guarded(const std::function<void()> &action)
{
    runGuarded(m_prompts, action);
}

void TfrmProps::createShortcuts()
{
    const QList<QKeySequence> editKeys{QKeySequence(Qt::CTRL | Qt::Key_E)};
    const QList<QKeySequence> saveKeys{QKeySequence(Qt::CTRL | Qt::Key_S)};
    addButtonShortcuts(*this, sbNext, editKeys);
    addButtonShortcuts(*this, sbSave, saveKeys);
    // The buttons' entries come last before "Выход" and its separator.
    auto *file = m_menuBar->findChild<QMenu *>(QStringLiteral("menuFile"));
    // The separator is found as the entry right before actQuit, so the menu built earlier must
    // hold actQuit with a separator above it; inserting anything between the two would move the
    // button entries.
    QAction *separator = file->actions().at(
        file->actions().indexOf(findChild<QAction *>(QStringLiteral("actQuit"))) - 1);
    addButtonMenuEntry(*file, separator, sbNext, editKeys);
    addButtonMenuEntry(*file, separator, sbSave, saveKeys);
    // Waits until the button entries are in, so they get their letters too. The loop counts on
    // each entry of the menu bar opening a menu.
    for (QAction *menu : m_menuBar->actions())
        underlineMenuLetters(*menu->menu());
    focusMenuBarOnF10(*this, *m_menuBar);
    // "Закрыть" does what the menu's "Выход" does, and shares its key.
    seCancel->setToolTip(withShortcutText(seCancel->text(), {QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    cePath->button()->setToolTip(
        withShortcutText(QStringLiteral("Обзор"), {QKeySequence(Qt::ALT | Qt::Key_Down)}));
}

// Has no check of pathMayChange and relies on lockPathAndCount disabling cePath.
void TfrmProps::cePathButtonClick()
{
    openFileNamed(m_prompts.chooseTestFile(cePath->text()));
}

void TfrmProps::openTestClick()
{
    if (pathMayChange())
        openFileNamed(m_prompts.chooseTestFileToOpen(cePath->text()));
}

void TfrmProps::openChosenFile(const QString &path)
{
    // Callers outside the window's handlers need no guard of their own. Once the question table is
    // built the call does nothing.
    if (pathMayChange())
        guarded([this, path] { openFileNamed(path); });
}

// Every way of naming a test runs this one flow, so each keeps the same messages and rule.
void TfrmProps::openFileNamed(const std::optional<QString> &name)
{
    const QString previousPath = cePath->text();
    // With no name given, the flow goes on with the path already in the box.
    if (name)
        cePath->setText(withTestExtension(*name));
    // When the run answers no, nothing is opened but the new name stays in the box, and gatherInto
    // later hands it on as the test's path.
    if (!m_run.testFileNamed(cePath->text()))
        return;
    if (mayReplaceTyped(cePath->text())) {
        // This may change the file on disk, so it comes before OpenTest reads it, and after the
        // author agreed to lose what was typed.
        offerReplacedVersion(m_prompts, cePath->text());
        OpenTest(cePath->text());
        return;
    }
    // Not opening must change nothing, or a later save would write over the file just declined.
    cePath->setText(previousPath);
}

// The path is chosen, and a test opened, only until the question table is built.
bool TfrmProps::pathMayChange() const
{
    return !m_run.questionsReady();
}

void TfrmProps::OpenTest(const QString &path)
{
    // If this throws, the path is not remembered and the earlier untouched header stays. Otherwise
    // the new header becomes the untouched one before keepUnsaved compares with it, so a test just
    // opened does not count as changed.
    showOpenedHeader(path);
    rememberRecentTest(path);
    m_untouchedHeader = typedHeader();
    keepUnsaved();
}

void TfrmProps::showOpenedHeader(const QString &path)
{
    // Each box set below signals a change. While the flag is up keepUnsaved returns at once, so no
    // half-filled header reaches the recovery file; the rollback restores the flag even when the
    // run throws midway.
    const QScopedValueRollback showing(m_showingHeader, true);
    m_run.OpenTest(path, [this](const TTest &header, Layout::HeaderLine field) {
        showHeaderField(header, field);
    });
}

void TfrmProps::showHeaderField(const TTest &header, Layout::HeaderLine field)
{
    using namespace Layout;
    switch (field) {
    case Name:
        edName->setText(header.TestName);
        break;
    case Disc:
        edDisc->setText(header.TestDisc);
        break;
    case Pass:
        edPass->setText(header.TestPass);
        break;
    case Desc:
        setDescription(header.TestDesc);
        break;
    case ByOrder:
        cbOrder->setChecked(header.ByOrder);
        break;
    case QCount:
        seQCount->setValue(header.QCount);
        break;
    case Max2:
        seMax2->setValue(header.Max2);
        // The lowest grade starts at 0. The other lower bounds follow the boxes through
        // followBound, and edMax5 follows the question count, so they have no case here.
        ed2->setText(QStringLiteral("0"));
        break;
    case Max3:
        seMax3->setValue(header.Max3);
        break;
    case Max4:
        seMax4->setValue(header.Max4);
        break;
    case Res2:
        edRes2->setText(header.Res2);
        break;
    case Res3:
        edRes3->setText(header.Res3);
        break;
    case Res4:
        edRes4->setText(header.Res4);
        break;
    case Res5:
        edRes5->setText(header.Res5);
        break;
    }
}

void TfrmProps::GatherProps()
{
    gatherInto(m_test);
}

void TfrmProps::gatherInto(TTest &test) const
{
    // Numbers are parsed from the text as it stands; buildQuestions brings the count into range
    // before it gathers. cbCrypt is not gathered, as SaveTest passes it to the run as the form of
    // the save.
    test.TestName = edName->text();
    test.TestDisc = edDisc->text();
    test.TestPath = cePath->text();
    test.QCount = parseInteger(seQCount->text());
    test.TestPass = edPass->text();
    test.ByOrder = cbOrder->isChecked();
    test.TestDesc = description();
    test.Max2 = parseInteger(seMax2->text());
    test.Res2 = edRes2->text();
    test.Max3 = parseInteger(seMax3->text());
    test.Res3 = edRes3->text();
    test.Max4 = parseInteger(seMax4->text());
    test.Res4 = edRes4->text();
    test.Res5 = edRes5->text();
}

void TfrmProps::PrepareQuestions()
{
    buildQuestions();
    m_run.CurrentQ = 1;
    m_editor.showModal();
}

void TfrmProps::buildQuestions()
{
    // Corrected before GatherProps reads it, so the table is built from a count within range. On
    // later calls the table already stands and just the header is gathered again.
    seQCount->bringIntoRange();
    GatherProps();
    if (m_run.questionsReady())
        return;
    lockPathAndCount();
    m_run.buildQuestionTable([this](const QString &text) { m_editor.appendQuestionEntry(text); });
    // An accepted import sets the count, whatever the box was changed to since.
    seQCount->setValue(m_test.QCount);
    // setValue signals nothing when the count stays the same, so the new table is put into the
    // recovery file explicitly.
    keepUnsaved();
}

// The question table is made once a run: from now on it, not a file, is what gets saved.
void TfrmProps::lockPathAndCount()
{
    seQCount->setEnabled(false);
    cePath->setEnabled(false);
    actOpenTest->setEnabled(false);
    actImportQuestions->setEnabled(false);
    sbSave->show();
    m_editor.clearQuestionList();
}

void TfrmProps::importQuestionsClick()
{
    if (!pathMayChange())
        return;
    const std::optional<QString> file = m_prompts.chooseQuestionFile();
    if (!file)
        return;
    const std::optional<AuthoringRun::TakenImport> taken = m_run.importQuestions(
        *file, cePath->text(), edName->text(),
        [this](ImportResult &result, const QStringList &replaced, const ImportReread &reread) {
            return m_prompts.previewImport(result, replaced, reread, seQCount->value());
        });
    if (!taken)
        return;
    // m_showingHeader stays down here, unlike when a test is opened: imported values count as
    // unsaved changes. A name or bounds the import did not bring leave the typed ones in place.
    cePath->setText(taken->testPath);
    seQCount->setValue(taken->questionCount);
    if (taken->testName)
        edName->setText(*taken->testName);
    if (taken->bounds) {
        seMax2->setValue((*taken->bounds)[0]);
        seMax3->setValue((*taken->bounds)[1]);
        seMax4->setValue((*taken->bounds)[2]);
    }
}

TTest TfrmProps::shownTest() const
{
    // Starts from the run's test, so whatever gatherInto does not set is kept in the copy.
    TTest copy = m_test;
    gatherInto(copy);
    return copy;
}

void TfrmProps::exportQuestionsClick()
{
    exportTestQuestions(m_run, shownTest(), m_prompts);
}

void TfrmProps::checkTestClick()
{
    GatherProps();
    const std::optional<qint32> chosen =
        m_prompts.showCheckReport(problemsAsEdited(m_run, cbCrypt->isChecked()));
    if (!chosen)
        return;
    // Going to a problem builds the table if there is none yet, and so locks path and count.
    showEditorAt(*chosen);
}

void TfrmProps::editQuestion(qint32 n)
{
    if (!m_run.testLoaded())
        return;
    guarded([this, n] {
        GatherProps();
        // Checked before showEditorAt, whose building of the table locks the path and count: a
        // wrong n must leave them open.
        m_run.requireQuestion(n);
        showEditorAt(n);
    });
}

void TfrmProps::showEditorAt(qint32 n)
{
    buildQuestions();
    m_run.CurrentQ = n;
    m_editor.showModalAt(n);
}

void TfrmProps::SaveTest()
{
    GatherProps();
    // If the save throws, nothing below runs: the buttons stay enabled for another try and the
    // recovery file stays.
    m_run.save(cbCrypt->isChecked() ? SaveForm::Scrambled : SaveForm::Plain);
    sbSave->setEnabled(false);
    sbNext->setEnabled(false);
    if (m_unsaved)
        m_unsaved->remove();
    // Without the file object keepUnsaved returns at once, so nothing after the save can write a
    // new recovery file.
    m_unsaved.reset();
    endRun();
}

QString TfrmProps::description() const
{
    // The test stores line breaks in another form than the text edit uses, so the description
    // passes through storedText here and editorText in setDescription.
    return storedText(meDescription->toPlainText());
}

void TfrmProps::setDescription(const QString &text)
{
    meDescription->setPlainText(editorText(text));
}
