/*
 * Shows one question at a time beside the list of them all. Choosing an entry, stepping on and
 * finishing first store the controls with SaveQ under the run's CurrentQ; then ShowQ fills them
 * with another question, so CurrentQ has to name the one on screen. The controls are made by build
 * on first need, as the list may be filled before the dialog is shown. Errors raised by the
 * handlers end as messages through guarded.
 */
#include "ui/Question/tfrmquestion.h"

#include "authoring/authoringrun.h"
#include "model/answerkey.h"
#include "model/linebreaks.h"
#include "model/test.h"
#include "picture/bitmapfile.h"
#include "ui/Question/boundedtext.h"
#include "ui/Question/checklistbox.h"
#include "ui/Question/pictureview.h"
#include "ui/common/guarded.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"
#include "ui/common/menuletters.h"
#include "ui/common/prompts.h"
#include "ui/common/shortcuts.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>

#include <memory>

namespace {

constexpr int CollapsedListWidth = 30;

} // namespace

TfrmQuestion::TfrmQuestion(AuthoringRun &run, Prompts &prompts, QWidget *parent)
    : QDialog(parent), m_run(run), m_test(run.CurrentTest), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmQuestion"));
    setWindowTitle(QStringLiteral("Редактирование вопросов"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowModality(Qt::ApplicationModal);
}

void TfrmQuestion::build()
{
    // The list pointer doubles as the sign that everything below was made, so build can be called
    // from each entry point.
    if (lbQList)
        return;
    createControls();
    // The marks hold a reference to the list, so they are made after it.
    m_marks.emplace(m_test, *lbQList);
    setTabOrder();
    createShortcuts();
    connectHandlers();
    // The question panel keeps its 608 px beside the list, so none of its controls is cut.
    resize(defaultListWidth() + Splitter->handleWidth() + QuestionPanelWidth, 446);
}

void TfrmQuestion::connectHandlers()
{
    connect(lbQList, &QListWidget::currentRowChanged, this,
            [this](int row) { guarded([this, row] { lbQListClick(row); }); });
    connect(sbNext, &QPushButton::clicked, this, [this] { guarded([this] { sbNextClick(); }); });
    connect(sbFinish, &QPushButton::clicked, this,
            [this] { guarded([this] { sbFinishClick(); }); });
    connect(sbImportImage, &QPushButton::clicked, this,
            [this] { guarded([this] { sbImportImageClick(); }); });
    connect(seACount, &IntSpinEdit::textChanged, this, &TfrmQuestion::seACountChange);
    connect(cbImage, &QCheckBox::toggled, this, &TfrmQuestion::cbImageChange);
    for (QLineEdit *edit : AnswerEdits)
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { answerEditChange(edit); });
    connect(Splitter, &QSplitter::splitterMoved, this, &TfrmQuestion::splitterMoved);
}

// The keys live on the entries of the editor's context menu, so none is named only in a tooltip;
// the question text's own menu ends with them too, as the author types there.
void TfrmQuestion::createShortcuts()
{
    m_keysMenu = new QMenu(this);
    m_keysMenu->setObjectName(QStringLiteral("menuQuestion"));
    m_keysMenu->addAction(addButtonShortcuts(
        *this, sbNext,
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}));
    // PageDown and PageUp page the question text and the list; Ctrl steps between questions.
    m_previous = new QAction(QStringLiteral("Предыдущий вопрос"), this);
    m_previous->setObjectName(QStringLiteral("actPreviousQ"));
    m_previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    m_previous->setShortcutContext(Qt::WindowShortcut);
    // Added to the dialog itself, so the key works while the context menu is closed.
    addAction(m_previous);
    connect(m_previous, &QAction::triggered, this, [this] {
        // Rows count from 0 and questions from 1: from question 5 the previous one is row 3. The
        // row change reaches lbQListClick, which stores question 5 before it shows 4.
        if (m_run.CurrentQ > 1)
            lbQList->setCurrentRow(m_run.CurrentQ - 2);
    });
    m_keysMenu->addAction(m_previous);
    m_keysMenu->addAction(
        addButtonShortcuts(*this, sbFinish, {QKeySequence(Qt::CTRL | Qt::Key_W)}));
    m_keysMenu->addAction(
        addButtonShortcuts(*this, sbImportImage, {QKeySequence(Qt::CTRL | Qt::Key_I)}));
    underlineMenuLetters(*m_keysMenu);
    meQText->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(meQText, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The caller owns the standard menu, so it is deleted after use. The added actions stay
        // with their own owners and outlive it.
        const std::unique_ptr<QMenu> menu(meQText->createStandardContextMenu());
        menu->addSeparator();
        menu->addActions(m_keysMenu->actions());
        underlineMenuLetters(*menu);
        menu->exec(meQText->viewport()->mapToGlobal(at));
    });
}

// A right click, or the menu key, anywhere that has no menu of its own.
void TfrmQuestion::contextMenuEvent(QContextMenuEvent *event)
{
    m_keysMenu->exec(event->globalPos());
}

// Esc would reject the dialog and silently drop what was typed on the question shown.
void TfrmQuestion::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmQuestion::guarded(const std::function<void()> &action)
{
    runGuarded(m_prompts, action);
}

void TfrmQuestion::setVisible(bool visible)
{
    // exec comes through here, so the controls exist before QDialog lays out and shows the window;
    // hiding builds nothing.
    if (visible)
        build();
    QDialog::setVisible(visible);
}

void TfrmQuestion::ShowQ(qint32 n)
{
    build();
    // Comes first: if it throws, the controls still show the earlier question.
    const TQuestion &q = m_run.showQuestion(n);
    // Keeps sbNextClick from stepping past the last question.
    sbNext->setEnabled(n != m_test.QCount);
    m_previous->setEnabled(n > 1);
    lblQInfo->setText(questionCaption(n));
    showQuestionText(q.QText);
    seACount->setValue(q.ACount);
    seTime->setValue(q.Time);
    // Answers are numbered from 1, while the arrays count from 0.
    for (int k = 1; k <= MaxAnswers; ++k)
        RightChecks[std::size_t(k - 1)]->setChecked(isMarkedCorrect(q.ARight, k));
    for (int k = 1; k <= MaxAnswers; ++k)
        AnswerEdits[std::size_t(k - 1)]->setText(q.Answers[std::size_t(k - 1)]);
    // An unchanged count sends no signal from setValue, so the rows are set here as well.
    showAnswerRows(q.ACount);
    // Comes last because it may throw on a picture; text, answers and marks are filled by then.
    showPicture(n, q);
}

void TfrmQuestion::SaveQ(qint32 n)
{
    build();
    // If storing throws, the entry gets no tick and no new marks, and questionStored, which the
    // properties window uses to write the recovery file, is not called.
    m_run.storeQuestion(n, shownQuestion());
    lbQList->tick(n - 1);
    m_marks->questionChanged(n);
    questionStored();
}

void TfrmQuestion::clearQuestionList()
{
    build();
    lbQList->clear();
}

void TfrmQuestion::appendQuestionEntry(const QString &text)
{
    build();
    lbQList->appendEntry(text);
    // The new entry is the last, so the count is its question number.
    m_marks->questionChanged(qint32(lbQList->count()));
}

void TfrmQuestion::showModal()
{
    exec();
}

void TfrmQuestion::showModalAt(qint32 n)
{
    // exec returns when the dialog closes; showEvent reads the number meanwhile. Setting it back
    // to 1 lets a later showModal start at the first question.
    m_firstShown = n;
    exec();
    m_firstShown = 1;
}

void TfrmQuestion::showEvent(QShowEvent *event)
{
    // Coming back from being minimised is no new showing of the editor.
    if (event->spontaneous()) {
        QDialog::showEvent(event);
        return;
    }
    // Centred on the first showing alone, so a place the author moved it to is kept.
    if (!m_placed) {
        Look::centreOnDesktop(*this);
        m_placed = true;
    }
    // An error in here becomes a message, and the dialog still goes on to open.
    guarded([this] {
        ShowQ(m_firstShown);
        selectEntry(m_firstShown - 1);
    });
    meQText->setFocus();
    QDialog::showEvent(event);
}

void TfrmQuestion::lbQListClick(int row)
{
    // Row -1 means no current entry, as when the list is emptied: there is no question to store or
    // show.
    if (row < 0)
        return;
    SaveQ(m_run.CurrentQ);
    ShowQ(row + 1);
}

void TfrmQuestion::sbNextClick()
{
    // ShowQ moves CurrentQ, so the store comes before it and the selection after: from question 3
    // this stores 3, shows 4 and selects row 3.
    SaveQ(m_run.CurrentQ);
    ShowQ(m_run.CurrentQ + 1);
    selectEntry(m_run.CurrentQ - 1);
    // Where the author types next.
    meQText->setFocus();
}

void TfrmQuestion::sbFinishClick()
{
    // If this throws, accept is not reached and the editor stays open with what was typed.
    SaveQ(m_run.CurrentQ);
    accept();
}

void TfrmQuestion::sbImportImageClick()
{
    const auto file = m_prompts.choosePicture();
    if (!file)
        return;
    // A file that cannot be read throws before the old picture is replaced. The new one reaches
    // the run with the next SaveQ.
    Image->setPicture(readBitmap(*file));
    Image->setVisible(cbImage->isChecked());
}

void TfrmQuestion::seACountChange()
{
    const qint32 count = seACount->value();
    m_run.answerCountChanged(count);
    showAnswerRows(count);
}

void TfrmQuestion::cbImageChange()
{
    sbImportImage->setVisible(cbImage->isChecked());
    Image->setVisible(cbImage->isChecked());
}

void TfrmQuestion::answerEditChange(QLineEdit *edit)
{
    const QString oneLine = oneLineAnswer(edit->text());
    // setText signals again and re-enters this method; the text then equals its one-line form and
    // the round ends.
    if (oneLine != edit->text())
        edit->setText(oneLine);
}

void TfrmQuestion::splitterMoved()
{
    QList<int> sizes = Splitter->sizes();
    // A list dragged to a sliver is closed and its width goes to the question panel: 20 and 600
    // become 0 and 620. A list already at 0 is left alone.
    if (sizes[0] > 0 && sizes[0] <= CollapsedListWidth) {
        sizes[1] += sizes[0];
        sizes[0] = 0;
        Splitter->setSizes(sizes);
    }
}

void TfrmQuestion::showPicture(qint32 n, const TQuestion &q)
{
    cbImage->setChecked(q.HasImage);
    // toggled is not sent when the tick stays the same, so the button and picture are brought in
    // line here.
    cbImageChange();
    std::optional<QImage> picture;
    try {
        picture = m_run.questionPicture(n);
    } catch (...) {
        // Otherwise the picture of the question before would stay, and the next SaveQ could store
        // it with this one. The error still goes on to guarded.
        Image->clear();
        throw;
    }
    if (!picture) {
        Image->clear();
        Image->hide();
        return;
    }
    Image->setPicture(*picture);
}

ShownQuestion TfrmQuestion::shownQuestion() const
{
    ShownQuestion shown;
    // A cut text is left out, so the preview with its "…" does not replace the whole one.
    if (!m_textShownCut)
        shown.text = meQText->toPlainText();
    shown.answerCount = seACount->value();
    shown.seconds = seTime->value();
    for (std::size_t k = 0; k < shown.marks.size(); ++k)
        shown.marks[k] = RightChecks[k]->isChecked();
    for (std::size_t k = 0; k < AnswerEdits.size(); ++k)
        shown.answers[k] = AnswerEdits[k]->text();
    shown.hasImage = cbImage->isChecked();
    if (shown.hasImage)
        shown.picture = Image->picture();
    return shown;
}

void TfrmQuestion::showQuestionText(const QString &text)
{
    // Converted first, as boundedPreview expects paragraphs separated by "\n".
    const QString shown = editorText(text);
    const std::optional<QString> preview = boundedPreview(shown);
    m_textShownCut = preview.has_value();
    meQText->setReadOnly(m_textShownCut);
    meQText->setPlainText(preview.value_or(shown));
    const QString note =
        m_textShownCut
            ? QStringLiteral("Текст вопроса слишком длинный для правки (%1 символов): он показан "
                             "не полностью и сохраняется без изменений")
                  .arg(text.size())
            : QString();
    // For a text shown whole the note is empty, which also clears the one left by the question
    // before.
    meQText->setToolTip(note);
    meQText->setAccessibleDescription(note);
}

void TfrmQuestion::showAnswerRows(qint32 count)
{
    // Rows are hidden, not emptied, so lowering the count and raising it again brings the typed
    // answers back.
    for (int k = 1; k <= MaxAnswers; ++k) {
        AnswerEdits[std::size_t(k - 1)]->setVisible(k <= count);
        RightChecks[std::size_t(k - 1)]->setVisible(k <= count);
    }
}

void TfrmQuestion::selectEntry(int row)
{
    // Without the blocker the row change would call lbQListClick, which stores and shows the
    // question a second time.
    const QSignalBlocker programmatic(lbQList);
    lbQList->setCurrentRow(row);
}
