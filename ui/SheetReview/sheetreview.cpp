/*
 * Lets a person settle what reading the scanned sheets left open, then writes the finished sheets
 * as attempts. The sheets live in m_input.batch; m_listed holds a pair of indices into them for
 * each row of lbPages, and m_current is the row on show. Clicks change the stored page through the
 * pointer given to pvPage, and typed names go into the stored sheet, after which refreshCurrent()
 * brings reasons and titles up to date. Saving erases written sheets, so the list must be rebuilt
 * and a page shown again before any index or page pointer is used.
 */
#include "ui/SheetReview/sheetreview.h"

#include "attempt/attemptfile.h"
#include "model/apperror.h"
#include "scan/greyimage.h"
#include "scan/pagefile.h"
#include "scan/sheetattempt.h"
#include "ui/SheetReview/sheetpageview.h"
#include "ui/common/guarded.h"
#include "ui/common/prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Counts over all questions of one page; both the order of the list and the page titles rest on
// this number.
int doubtfulBoxes(const ScannedPage &page)
{
    int count = 0;
    for (const QuestionMarks &question : page.questions)
        count += int(
            std::count_if(question.boxes.begin(), question.boxes.end(),
                          [](const BoxReading &box) { return box.state == BoxState::Doubtful; }));
    return count;
}

// A sheet without a journal number shows "№?". Trimming drops the space that join leaves when the
// surname or the name is missing; number 7 with both missing gives just "№7".
QString studentText(const StudentSheet &sheet)
{
    const QString number =
        sheet.journal ? QStringLiteral("№%1").arg(*sheet.journal) : QStringLiteral("№?");
    const QString name =
        QStringList{sheet.student.surname, sheet.student.name}.join(u' ').trimmed();
    return name.isEmpty() ? number : number + u' ' + name;
}

// Colours come from SheetPageView::stateColour(), so changing one there changes the legend too. A
// new BoxState needs its own row in this table.
QString legendText()
{
    const std::pair<BoxState, const char *> states[] = {
        {BoxState::Marked, "отмечена"},
        {BoxState::Empty, "пустая"},
        {BoxState::Cancelled, "отменена"},
        {BoxState::Doubtful, "сомнительна"},
    };
    QStringList lines;
    for (const auto &[state, text] : states)
        lines << QStringLiteral("<span style=\"color:%1\">■</span> %2")
                     .arg(SheetPageView::stateColour(state).name(), QString::fromUtf8(text));
    return lines.join(QStringLiteral("<br>")) +
           QStringLiteral("<br>Щелчок по клетке отмечает её или снимает отметку.");
}

// The edit has no parent yet; it gets one when the layouts of build() are installed on the review.
QLineEdit *makeEdit(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

// The labels are reused from page to page, so a null crop must clear the pixmap or the previous
// page's writing would stay. Scaling keeps the proportions: a crop of 480 by 80 is shown as 240 by
// 40.
void showWriting(QLabel *label, const QImage &crop)
{
    constexpr int Width = 240;
    label->setPixmap(crop.isNull()
                         ? QPixmap()
                         : QPixmap::fromImage(crop.scaledToWidth(Width, Qt::SmoothTransformation)));
}

} // namespace

// Qt::Window makes this a window of its own even with a parent. build() has to come first, as
// listPages() and showPage() use the widgets it creates; row -1 stands for having no page to show.
SheetReview::SheetReview(SheetReviewInput input, Prompts &prompts, ShowResults showResults,
                         QWidget *parent)
    : QWidget(parent, Qt::Window), m_input(std::move(input)), m_prompts(prompts),
      m_showResults(std::move(showResults))
{
    setObjectName(QStringLiteral("frmSheetReview"));
    setWindowTitle(QStringLiteral("Проверка бланков — %1").arg(m_input.test.TestName));
    build();
    listPages();
    showPage(m_listed.empty() ? -1 : 0);
    resize(1100, 800);
}

void SheetReview::build()
{
    lbPages = new QListWidget;
    lbPages->setObjectName(QStringLiteral("lbPages"));
    lbPages->setWordWrap(true);
    lbProblems = new QListWidget;
    lbProblems->setObjectName(QStringLiteral("lbProblems"));
    lbProblems->setWordWrap(true);
    // Filled once from the batch; saving does not change this list.
    for (const SheetProblem &problem : m_input.batch.problems)
        lbProblems->addItem(QStringLiteral("%1: %2").arg(problem.where, problem.reason));
    auto *problemsTitle = new QLabel(QStringLiteral("Не прочитано:"));
    problemsTitle->setVisible(!m_input.batch.problems.empty());
    lbProblems->setVisible(!m_input.batch.problems.empty());

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Страницы бланков:")));
    left->addWidget(lbPages, 3);
    left->addWidget(problemsTitle);
    left->addWidget(lbProblems, 1);

    pvPage = new SheetPageView;

    edSurname = makeEdit(QStringLiteral("edSurname"));
    edName = makeEdit(QStringLiteral("edName"));
    edClass = makeEdit(QStringLiteral("edClass"));
    cbClassList = new QComboBox;
    cbClassList->setObjectName(QStringLiteral("cbClassList"));
    // Row 0 is a prompt and no student; takeStudentFrom() ignores it.
    cbClassList->addItem(QStringLiteral("— выбрать —"));
    // The journal number travels as item data because it differs from the row: a list holding only
    // number 5 puts that student in row 1, with 5 as the data.
    for (const auto &[number, student] : m_input.classList)
        cbClassList->addItem(QStringLiteral("%1. %2 %3, %4")
                                 .arg(number)
                                 .arg(student.surname, student.name, student.className),
                             number);
    cbClassList->setEnabled(!m_input.classList.empty());
    lblWrittenSurname = new QLabel;
    lblWrittenName = new QLabel;
    lblWrittenClass = new QLabel;
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("На бланке:"), lblWrittenSurname);
    form->addRow(QStringLiteral("&Фамилия:"), edSurname);
    form->addRow(QStringLiteral("На бланке:"), lblWrittenName);
    form->addRow(QStringLiteral("&Имя:"), edName);
    form->addRow(QStringLiteral("На бланке:"), lblWrittenClass);
    form->addRow(QStringLiteral("&Класс:"), edClass);
    form->addRow(QStringLiteral("Из &списка класса:"), cbClassList);

    lblReasons = new QLabel;
    lblReasons->setObjectName(QStringLiteral("lblReasons"));
    lblReasons->setWordWrap(true);
    auto *legend = new QLabel(legendText());
    legend->setWordWrap(true);
    sbSave = new QPushButton(QStringLiteral("Сохранить результаты"));
    sbSave->setObjectName(QStringLiteral("sbSave"));

    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(lblReasons);
    right->addWidget(legend);
    right->addStretch();
    right->addWidget(sbSave);

    // Installing the layout on this widget makes the review the parent, and so the owner, of the
    // controls created above.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(pvPage, 3);
    layout->addLayout(right, 1);

    connect(lbPages, &QListWidget::currentRowChanged, this, &SheetReview::showPage);
    connect(pvPage, &SheetPageView::boxChanged, this, &SheetReview::boxChanged);
    // textEdited comes only from the person's typing, not from setText(), so filling the fields in
    // showPage() does not count as a correction.
    for (QLineEdit *edit : {edSurname, edName, edClass})
        connect(edit, &QLineEdit::textEdited, this, &SheetReview::editStudent);
    // activated comes only from a person's choice, so putting the box back to row 0 in code does
    // not call takeStudentFrom() again.
    connect(cbClassList, &QComboBox::activated, this, &SheetReview::takeStudentFrom);
    connect(sbSave, &QPushButton::clicked, this, &SheetReview::saveResults);
}

// The pages with doubtful boxes come first, then those of sheets with something else to
// settle; the order stays put while the person works, so a page does not jump away on a click.
void SheetReview::listPages()
{
    m_listed.clear();
    for (std::size_t s = 0; s < m_input.batch.sheets.size(); ++s) {
        for (std::size_t p = 0; p < m_input.batch.sheets[s].pages.size(); ++p)
            m_listed.push_back({s, p});
    }
    // Doubts are counted per page but reasons per sheet: of two pages of one sheet, the one with
    // doubtful boxes ranks 0 and the other 1 while the sheet still has reasons.
    const auto rank = [this](const Listed &listed) {
        const StudentSheet &sheet = m_input.batch.sheets[listed.sheet];
        if (doubtfulBoxes(sheet.pages[listed.page]) > 0)
            return 0;
        return sheet.reviewReasons().isEmpty() ? 2 : 1;
    };
    // Stable, so pages of equal rank keep the batch order: ranks 2, 0, 1, 0 give the second,
    // fourth, third and first page.
    std::stable_sort(m_listed.begin(), m_listed.end(),
                     [&rank](const Listed &a, const Listed &b) { return rank(a) < rank(b); });
    // A change of current row during the refill would call showPage(); the callers of listPages()
    // do that themselves once the list is complete.
    const QSignalBlocker blocker(lbPages);
    lbPages->clear();
    for (const Listed &listed : m_listed)
        lbPages->addItem(pageTitle(listed));
}

// Uses the same three cases as the ranking in listPages(), so a page without doubtful boxes still
// asks for checking while its sheet has reasons.
QString SheetReview::pageTitle(const Listed &listed) const
{
    const StudentSheet &sheet = m_input.batch.sheets[listed.sheet];
    const ScannedPage &page = sheet.pages[listed.page];
    const int doubtful = doubtfulBoxes(page);
    const QString state = doubtful > 0 ? QStringLiteral("сомнительных клеток: %1").arg(doubtful)
                          : sheet.reviewReasons().isEmpty() ? QStringLiteral("готов")
                                                            : QStringLiteral("нужна проверка");
    return QStringLiteral("%1, вариант %2 — %3 — %4")
        .arg(studentText(sheet))
        .arg(sheet.variant)
        .arg(page.sourceName, state);
}

// Null when no page is shown. The pointer leads into the batch's vector, so it must not be kept
// across an erase in saveResults().
StudentSheet *SheetReview::currentSheet()
{
    if (m_current < 0 || m_current >= int(m_listed.size()))
        return nullptr;
    return &m_input.batch.sheets[m_listed[std::size_t(m_current)].sheet];
}

// Runs on a choice in lbPages and is called directly by the constructor and saveResults(). The row
// counts in m_listed, whose order lbPages shares; -1 empties the view and turns off the name
// fields and saving.
void SheetReview::showPage(int row)
{
    m_current = row;
    StudentSheet *sheet = currentSheet();
    for (QWidget *field : std::initializer_list<QWidget *>{edSurname, edName, edClass, sbSave})
        field->setEnabled(sheet != nullptr);
    if (!sheet) {
        pvPage->showPage(nullptr, {});
        for (QLabel *writing : {lblWrittenSurname, lblWrittenName, lblWrittenClass})
            writing->clear();
        lblReasons->setText(QStringLiteral("Все бланки записаны."));
        return;
    }
    {
        // When called from code the list has to follow the row; without the blocker its signal
        // would enter showPage() a second time.
        const QSignalBlocker blocker(lbPages);
        lbPages->setCurrentRow(row);
    }
    // A reference, not a copy: the view's clicks must land in the sheet that is saved later.
    ScannedPage &page = sheet->pages[m_listed[std::size_t(row)].page];
    QImage image;
    // The image is declared outside the guard, so after a reported read failure it is null and the
    // fields below are still filled. Source pages count from 1 and PageFile from 0: page 3 is read
    // with index 2.
    runGuarded(m_prompts, [&] {
        image = imageFromGrey(PageFile(page.source.file).page(page.source.page - 1));
    });
    pvPage->showPage(&page, image);
    showWriting(lblWrittenSurname, page.surname);
    showWriting(lblWrittenName, page.name);
    showWriting(lblWrittenClass, page.schoolClass);
    edSurname->setText(sheet->student.surname);
    edName->setText(sheet->student.name);
    edClass->setText(sheet->student.className);
    refreshCurrent();
}

void SheetReview::refreshCurrent()
{
    const StudentSheet *sheet = currentSheet();
    if (!sheet)
        return;
    const QStringList reasons = sheet->reviewReasons();
    lblReasons->setText(reasons.isEmpty()
                            ? QStringLiteral("Бланк прочитан полностью и будет записан.")
                            : QStringLiteral("Осталось проверить:\n") + reasons.join(u'\n'));
    // The title carries the student and the sheet's reasons, so a change on one page alters the
    // titles of the sheet's other pages too. Rows keep their places; only their text is replaced.
    for (std::size_t row = 0; row < m_listed.size(); ++row) {
        if (&m_input.batch.sheets[m_listed[row].sheet] == sheet)
            lbPages->item(int(row))->setText(pageTitle(m_listed[row]));
    }
}

// The view has already changed the box in the stored page, so only the flag and the texts are left
// to update.
void SheetReview::boxChanged()
{
    m_corrected = true;
    refreshCurrent();
}

void SheetReview::editStudent()
{
    if (StudentSheet *sheet = currentSheet()) {
        m_corrected = true;
        // All three fields are stored on every edit. Only the stored copy is trimmed, so a space
        // typed between two words is not taken out of the field.
        sheet->student = {edSurname->text().trimmed(), edName->text().trimmed(),
                          edClass->text().trimmed()};
        refreshCurrent();
    }
}

// Sets the journal number along with the name, which typing in the fields does not do. at() finds
// the number because the rows were built from the same class list.
void SheetReview::takeStudentFrom(int classListRow)
{
    StudentSheet *sheet = currentSheet();
    if (!sheet || classListRow <= 0)
        return;
    m_corrected = true;
    const int number = cbClassList->itemData(classListRow).toInt();
    sheet->journal = number;
    sheet->student = m_input.classList.at(number);
    edSurname->setText(sheet->student.surname);
    edName->setText(sheet->student.name);
    edClass->setText(sheet->student.className);
    // Back to the prompt, so that this choice is not still on display beside another page.
    cbClassList->setCurrentIndex(0);
    refreshCurrent();
}

void SheetReview::closeEvent(QCloseEvent *event)
{
    // The question comes last in the condition, so it appears only when something was corrected
    // and sheets remain; the close() after the last sheet is saved passes without it.
    if (m_corrected && !sheets().empty() &&
        !m_prompts.confirm(
            QStringLiteral("Закрыть проверку? Исправления на незаписанных бланках (%1) пропадут.")
                .arg(sheets().size()),
            QStringLiteral("Закрыть"))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Writes the sheets without open reasons, rebuilds the list from the rest, reports what remains,
// then opens the results if anything was written. One time is taken before the loop, so all
// attempts of one save share it.
void SheetReview::saveResults()
{
    const QString folder = defaultResultsFolder(m_input.testPath);
    const QDateTime graded = QDateTime::currentDateTime();
    int written = 0;
    std::vector<StudentSheet> &sheets = m_input.batch.sheets;
    runGuarded(m_prompts, [&] {
        if (!QDir().mkpath(folder))
            throw AppError(AppError::Kind::CannotWrite,
                           Messages::cannotCreateFile(folder, QString()));
        // A sheet leaves the review as soon as its attempt is written, so that a failure half
        // way leaves none written twice.
        for (auto sheet = sheets.begin(); sheet != sheets.end();) {
            if (!sheet->reviewReasons().isEmpty()) {
                ++sheet;
                continue;
            }
            const Attempt attempt =
                sheetAttempt(*sheet, m_input.test, m_input.testPath, m_input.testBytes, graded);
            writeSheetAttempt(attempt, m_input.test.TestPass, folder);
            // erase() gives the sheet after the removed one, so only the skipping branch steps
            // forward. With sheets ready, unsettled, ready, the first and third are written,
            // written is 2 and one sheet stays.
            sheet = sheets.erase(sheet);
            ++written;
        }
    });
    // Needed after a failure too: erasing moved the later sheets, so the old rows and the view's
    // page pointer no longer fit.
    listPages();
    showPage(m_listed.empty() ? -1 : 0);
    if (!sheets.empty())
        m_prompts.showPlainMessage(
            QStringLiteral("Записано попыток: %1. Не записано бланков: %2.")
                .arg(written)
                .arg(sheets.size()),
            QStringLiteral("На них осталось что проверить: сомнительные клетки или имя ученика."));
    // Counted outside the guard, so attempts written before a failure are still shown.
    if (written > 0)
        m_showResults(folder);
    // Last, because reviewSheets() has the window deleted on closing.
    if (sheets.empty())
        close();
}
