/*
 * Shows what an import would take and collects the author's choices about it. The constructor
 * builds the widgets once; showResult then fills them from m_result and runs again after each
 * change of encoding, so it has to reset whatever it filled before. The count of questions the
 * test has now arrives separately through offerBoundsFrom, and showBounds compares it with the
 * import's count. showImportPreview runs these steps in order and passes the outcome back when the
 * author accepts.
 */
#include "ui/Import/importpreview.h"

#include "formats/common/foreigntext.h"
#include "formats/common/importedquestions.h"
#include "formats/common/importreport.h"
#include "model/answerkey.h"
#include "model/grading.h"
#include "model/linebreaks.h"
#include "model/test.h"
#include "ui/common/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// How much of a question's text the table shows: enough to tell the questions apart.
constexpr qsizetype ShownTextLength = 80;

QString beginning(const QString &text)
{
    // The text is flattened first, so the cut counts flattened characters: 100 of them become 80
    // and an ellipsis, while 80 stay whole.
    const QString flat = oneLineText(text);
    return flat.size() > ShownTextLength ? flat.left(ShownTextLength) + u'…' : flat;
}

QString answersText(const TQuestion &q)
{
    QStringList answers;
    // Answers are numbered from 1 but stored from 0, so k = 1 reads Answers[0]. The answer text is
    // filled in last, so a %1 inside it is not taken for a marker.
    for (qint32 k = 1; k <= answersInUse(q); ++k)
        answers.append(QStringLiteral("%1) %2").arg(k).arg(q.Answers[std::size_t(k) - 1]));
    return answers.join(QStringLiteral("; "));
}

QString correctText(const TQuestion &q)
{
    QStringList correct;
    for (const int k : correctAnswers(q))
        correct.append(QString::number(k));
    return correct.join(QStringLiteral(", "));
}

// "2 — от 0 до 1; 3 — от 2 до 3; …", a grade no count earns said as such.
QString bandsText(qint32 questionCount, const std::array<qint32, 3> &bounds)
{
    QStringList bands;
    for (const GradingBand &band : gradingBands(questionCount, bounds[0], bounds[1], bounds[2])) {
        bands.append(
            band.state == GradingBand::State::Fine
                ? QStringLiteral("%1 — от %2 до %3").arg(band.grade).arg(band.from).arg(band.to)
                : QStringLiteral("%1 — не ставится").arg(band.grade));
    }
    return bands.join(QStringLiteral("; "));
}

QListWidget *listOf(QWidget *parent, const char *name, const QString &accessibleName,
                    const QStringList &lines)
{
    auto *list = Controls::named(new QListWidget(parent), QLatin1String(name), accessibleName);
    list->addItems(lines);
    return list;
}

} // namespace

// m_offerEncodings tests the member m_reread, since the parameter has been moved from by then;
// this relies on m_reread being declared first. The flag is not updated later, so the encoding box
// stays on offer even if a second reading is confident.
ImportPreview::ImportPreview(const ImportResult &result, const QStringList &replacedPictures,
                             QWidget *parent, ImportReread reread)
    : QDialog(parent), m_result(result), m_reread(std::move(reread)),
      m_offerEncodings(!result.encodingConfident && m_reread)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Импорт вопросов"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(720, 520);
    auto *layout = new QVBoxLayout(this);

    auto *sourceRow = new QHBoxLayout;
    lblSource = Controls::named(new QLabel(this), QStringLiteral("lblSource"));
    sourceRow->addWidget(lblSource);
    cbEncoding = Controls::named(new QComboBox(this), QStringLiteral("cbEncoding"),
                                 QStringLiteral("Кодировка файла"));
    cbEncoding->addItems(foreignEncodings());
    sourceRow->addWidget(cbEncoding);
    sourceRow->addStretch();
    layout->addLayout(sourceRow);
    // activated comes from the author's own choice, so setCurrentText in showResult does not set
    // off another reading.
    connect(cbEncoding, &QComboBox::activated, this, &ImportPreview::cbEncodingActivated);

    lblTaken = Controls::named(new QLabel(this), QStringLiteral("lblTaken"));
    layout->addWidget(lblTaken);
    tblQuestions = Controls::named(new QTableWidget(this), QStringLiteral("tblQuestions"),
                                   QStringLiteral("Взятые вопросы"));
    layout->addWidget(tblQuestions, 3);

    lblProblems = new QLabel(this);
    layout->addWidget(lblProblems);
    lbProblems = listOf(this, "lbProblems", QStringLiteral("Замечания"), {});
    layout->addWidget(lbProblems, 1);

    // This list is filled here once and is not refreshed when the file is read again.
    lbReplaced = listOf(this, "lbReplaced", QStringLiteral("Заменяемые рисунки"), replacedPictures);
    lbReplaced->setVisible(!replacedPictures.isEmpty());
    auto *replacedLabel =
        new QLabel(QStringLiteral("Будут заменены существующие файлы рисунков:"), this);
    replacedLabel->setVisible(!replacedPictures.isEmpty());
    layout->addWidget(replacedLabel);
    layout->addWidget(lbReplaced, 1);

    auto *secondsRow = new QHBoxLayout;
    secondsRow->addWidget(
        new QLabel(QStringLiteral("Секунд на вопрос, если в файле не указано:"), this));
    seSeconds = Controls::named(new QSpinBox(this), QStringLiteral("seSeconds"),
                                QStringLiteral("Секунд на вопрос"));
    seSeconds->setRange(0, MaxTime);
    seSeconds->setValue(DefaultSeconds);
    secondsRow->addWidget(seSeconds);
    secondsRow->addStretch();
    layout->addLayout(secondsRow);
    cbBounds = Controls::named(new QCheckBox(this), QStringLiteral("cbBounds"),
                               QStringLiteral("Границы оценок для нового числа вопросов"));
    // Ticked in advance, but the tick counts for nothing while the box is hidden; showBounds
    // decides whether it appears.
    cbBounds->setChecked(true);
    cbBounds->hide();
    layout->addWidget(cbBounds);

    auto *buttons = new QDialogButtonBox(this);
    sbImport = Controls::named(
        buttons->addButton(QStringLiteral("Импортировать"), QDialogButtonBox::AcceptRole),
        QStringLiteral("sbImport"));
    Controls::named(buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole),
                    QStringLiteral("sbCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showResult();
}

void ImportPreview::showResult()
{
    // Listed problems and those beyond the list are both refusals. With 3 listed, 2 left over and
    // 4 questions that did not fit, the label gives 9 not taken: 5 unsuitable and 4 without room.
    const qint64 refused = qint64(m_result.problems.size()) + m_result.problemsLeftOver;
    lblTaken->setText(QStringLiteral("Будут взяты вопросы: %1. Не взято: %2 (не подошли: %3, не "
                                     "поместились в тест: %4).")
                          .arg(m_result.questions.size())
                          .arg(refused + m_result.questionsLeftOver)
                          .arg(refused)
                          .arg(m_result.questionsLeftOver));
    const QString source =
        m_result.format.isEmpty()
            ? QStringLiteral("Кодировка: %1").arg(m_result.encoding)
            : QStringLiteral("Формат: %1; кодировка: %2").arg(m_result.format, m_result.encoding);
    lblSource->setText(
        source + (m_offerEncodings ? QStringLiteral(" (угадана неуверенно, можно выбрать другую):")
                                   : QStringLiteral(".")));
    cbEncoding->setVisible(m_offerEncodings);
    // Selects the matching entry; an encoding missing from the list leaves the selection as it
    // was.
    cbEncoding->setCurrentText(m_result.encoding);
    fillQuestions();
    showBounds();
    const QStringList problems = importReport(m_result);
    lblProblems->setText(problems.isEmpty() ? QStringLiteral("Замечаний нет.")
                                            : QStringLiteral("Замечания:"));
    // addItems appends, so the remarks of the previous reading have to go first.
    lbProblems->clear();
    lbProblems->addItems(problems);
    // Nothing to take: the author reads why, and can only close.
    sbImport->setEnabled(!m_result.questions.empty());
}

void ImportPreview::cbEncodingActivated(int index)
{
    const QString encoding = cbEncoding->itemText(index);
    // Picking the entry already selected also raises activated; the file is not read again for it.
    if (encoding == m_result.encoding)
        return;
    // m_reread is callable here: the box is shown only when m_offerEncodings is true, which
    // requires it.
    m_result = m_reread(encoding);
    showResult();
}

void ImportPreview::fillQuestions()
{
    const ImportResult &result = m_result;
    tblQuestions->setColumnCount(4);
    tblQuestions->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Вопрос"),
                                             QStringLiteral("Ответы"), QStringLiteral("Верные")});
    tblQuestions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblQuestions->verticalHeader()->hide();
    // The seconds are not among the columns, so DefaultSeconds serves here whatever seSeconds
    // holds.
    const std::vector<TQuestion> questions = importedQuestions(result, DefaultSeconds);
    // Sets the rows to the new count, dropping surplus ones from an earlier reading; setItem then
    // replaces the old cells, and the table owns the items.
    tblQuestions->setRowCount(int(questions.size()));
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const TQuestion &q = questions[i];
        const QStringList cells{QString::number(q.Index), beginning(q.QText), answersText(q),
                                correctText(q)};
        for (int column = 0; column < int(cells.size()); ++column)
            tblQuestions->setItem(int(i), column, new QTableWidgetItem(cells[column]));
    }
    // The numbers take what they need; the question and its answers share the rest.
    QHeaderView *header = tblQuestions->horizontalHeader();
    for (const int column : {0, 3})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    for (const int column : {1, 2})
        header->setSectionResizeMode(column, QHeaderView::Stretch);
}

void ImportPreview::offerBoundsFrom(qint32 questionCountNow)
{
    // Until this is called m_countNow is empty and the box for the bounds stays hidden.
    m_countNow = questionCountNow;
    showBounds();
}

// Kept as they were, the bounds of the old count could leave grade 5 out of reach.
void ImportPreview::showBounds()
{
    const auto count = qint32(m_result.questions.size());
    // With 20 questions now, an import of 25 brings up the offer, while 20 or 0 hides it.
    cbBounds->setVisible(m_countNow && count > 0 && count != *m_countNow);
    cbBounds->setText(QStringLiteral("Границы оценок для %1 вопросов в тех же долях, что "
                                     "по умолчанию: %2")
                          .arg(count)
                          .arg(bandsText(count, boundsInDefaultProportions(count))));
}

qint32 ImportPreview::defaultSeconds() const
{
    return seSeconds->value();
}

ImportChoice ImportPreview::choice() const
{
    ImportChoice chosen{defaultSeconds(), std::nullopt};
    // Tests isHidden rather than isVisible: once exec has returned the dialog is closed and its
    // children no longer count as visible, whereas isHidden still tells whether showBounds hid the
    // box itself.
    if (!cbBounds->isHidden() && cbBounds->isChecked())
        chosen.bounds = boundsInDefaultProportions(qint32(m_result.questions.size()));
    return chosen;
}

std::optional<ImportChoice> showImportPreview(ImportResult &result,
                                              const QStringList &replacedPictures,
                                              const ImportReread &reread, qint32 questionCountNow,
                                              QWidget *parent)
{
    ImportPreview preview(result, replacedPictures, parent, reread);
    preview.offerBoundsFrom(questionCountNow);
    // Cancelling leaves the caller's result untouched, even if the file was read again in another
    // encoding.
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    // ImportPreview::result hides QDialog::result, so this is the import and not the dialog code.
    result = preview.result();
    return preview.choice();
}
