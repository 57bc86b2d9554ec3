// Keeping the run's unsaved work in a recovery file, offering it again after the program ended
// without saving, and asking before a chosen test replaces what the author typed.
#include "authoring/authoringrun.h"
#include "model/linebreaks.h"
#include "model/question.h"
#include "model/test.h"
#include "ui/Props/tfrmprops.h"
#include "ui/common/buttonedit.h"
#include "ui/common/intspinedit.h"
#include "ui/common/prompts.h"
#include "ui/common/questioneditor.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace {

QString endedRunQuestion(const UnsavedRun &run)
{
    // Both values go in with one arg call: with chained calls a test name holding "%2" would be
    // taken for the place of the date.
    return QStringLiteral("Восстановить несохранённый тест «%1» от %2?")
        .arg(run.header.name,
             run.written.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}

// What opening a test puts in place of what was typed: the path is replaced by the choice anyway,
// and "Шифровать файл" keeps its state.
TypedHeader replacedByOpening(TypedHeader header)
{
    // Applied to both sides of the comparison in headerTyped. openFileNamed has already put the
    // new path in the box when it asks, and that alone must not count as typing.
    header.path.clear();
    header.scrambled = false;
    return header;
}

} // namespace

TypedHeader TfrmProps::typedHeader() const
{
    // The values must stand in the order of TypedHeader's fields. Numbers are kept as text, so a
    // half-typed or out-of-range one comes back as it was.
    return {edName->text(),
            edDisc->text(),
            description(),
            cePath->text(),
            seQCount->text(),
            edPass->text(),
            cbOrder->isChecked(),
            cbCrypt->isChecked(),
            {seMax2->text(), seMax3->text(), seMax4->text()},
            {edRes2->text(), edRes3->text(), edRes4->text(), edRes5->text()}};
}

void TfrmProps::showTypedHeader(const TypedHeader &header)
{
    const QScopedValueRollback showing(m_showingHeader, true);
    edName->setText(header.name);
    edDisc->setText(header.discipline);
    setDescription(header.description);
    cePath->setText(header.path);
    seQCount->setText(header.questionCount);
    edPass->setText(header.password);
    cbOrder->setChecked(header.byOrder);
    cbCrypt->setChecked(header.scrambled);
    seMax2->setText(header.upperBounds[0]);
    seMax3->setText(header.upperBounds[1]);
    seMax4->setText(header.upperBounds[2]);
    edRes2->setText(header.gradeNames[0]);
    edRes3->setText(header.gradeNames[1]);
    edRes4->setText(header.gradeNames[2]);
    edRes5->setText(header.gradeNames[3]);
}

bool TfrmProps::headerTyped() const
{
    // No untouched header means the run was restored, so all of it counts as typed.
    return !m_untouchedHeader ||
           replacedByOpening(typedHeader()) != replacedByOpening(*m_untouchedHeader);
}

bool TfrmProps::mayReplaceTyped(const QString &path)
{
    // The question is asked just when something typed would be lost.
    return !headerTyped() ||
           m_prompts.confirm(QStringLiteral("Открыть тест «%1»? Введённые данные будут заменены.")
                                 .arg(QFileInfo(path).fileName()),
                             QStringLiteral("Открыть"));
}

void TfrmProps::watchUnsavedWork()
{
    const auto keep = [this] { keepUnsaved(); };
    for (QLineEdit *edit :
         {edName, edDisc, static_cast<QLineEdit *>(cePath), edPass, edRes2, edRes3, edRes4, edRes5})
        connect(edit, &QLineEdit::textChanged, this, keep);
    for (IntSpinEdit *box : {seQCount, seMax2, seMax3, seMax4})
        connect(box, &IntSpinEdit::textChanged, this, keep);
    for (QCheckBox *box : {cbOrder, cbCrypt})
        connect(box, &QCheckBox::toggled, this, keep);
    connect(meDescription, &QPlainTextEdit::textChanged, this, keep);
    // Storing a question changes no box of this window, so the editor has to report it.
    m_editor.setQuestionStored(keep);
}

UnsavedRun TfrmProps::unsavedRun() const
{
    return m_run.unsavedRun(typedHeader());
}

void TfrmProps::keepUnsaved()
{
    // Until offerEndedRuns has run, and again after the save, there is no file to write.
    if (!m_unsaved || m_showingHeader)
        return;
    const UnsavedRun run = unsavedRun();
    // Path and "Шифровать файл" count here, unlike in headerTyped. Typing a name and deleting it
    // again brings the header back to the untouched one, and with no questions the file is
    // removed.
    if (!run.questions.empty() || !m_untouchedHeader || run.header != *m_untouchedHeader)
        m_unsaved->write(run, m_clock());
    else
        m_unsaved->remove();
}

void TfrmProps::offerEndedRuns()
{
    for (const EndedRun &ended : endedUnsavedRuns()) {
        switch (m_prompts.offerEndedRun(endedRunQuestion(ended.run))) {
        case EndedRunChoice::Restore:
            // Another instance may have taken it since the list was made.
            if ((m_unsaved = UnsavedRunFile::adopt(ended.path))) {
                guarded([this, &ended] { restoreRun(ended.run); });
                return;
            }
            break;
        case EndedRunChoice::Remove:
            removeEndedRun(ended.path);
            break;
        case EndedRunChoice::Later:
            break;
        }
    }
    m_unsaved = UnsavedRunFile::create();
}

void TfrmProps::restoreRun(const UnsavedRun &run)
{
    // Dropped first, so the restored work counts as unsaved from the start.
    m_untouchedHeader.reset();
    showTypedHeader(run.header);
    m_run.restoreSource(run.table, run.questions, run.header.path, run.openedScrambled);
    if (run.table != TableSource::Built)
        return;
    // Locking also clears the editor's list, so it comes before the entries are added. A run
    // without a built table returned above, and its path may still change.
    lockPathAndCount();
    for (qint32 n = 1; n <= m_test.QCount; ++n)
        m_editor.appendQuestionEntry(questionCaption(n));
}
