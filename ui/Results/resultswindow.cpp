/*
 * Shows the results of one test version at a time as sortable tables and charts. showResults keeps
 * what was read, lists the refused files and fills the group box. After that showGroup and
 * setAttemptChoice store a choice and call refresh, which recomputes m_analysis and refills the
 * views from it. Double clicks and saving use m_read and m_analysis as they stand, so a change to
 * the group, the choice or the data must be followed by refresh to keep them in step.
 */
#include "ui/Results/resultswindow.h"

#include "model/apperror.h"
#include "results/classtables.h"
#include "results/export.h"
#include "ui/Results/attemptview.h"
#include "ui/Results/resultscharts.h"
#include "ui/Results/tablemodel.h"
#include "ui/common/prompts.h"

#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

QStringList authoringArguments(const QString &test, qint32 question)
{
    // "--" keeps a test whose name starts with "-" a file name.
    return {QStringLiteral("--question"), QString::number(question), QStringLiteral("--"), test};
}

// The program is started detached, so it goes on running after this one closes.
void startAuthoring(const QString &test, qint32 question)
{
    QProcess::startDetached(QStringLiteral("quorvex"), authoringArguments(test, question));
}

namespace {

// A click on a header sorts the rows, so a row number taken from such a view has to go through
// sourceRow before it indexes any data.
QTableView *makeTable(const QString &name)
{
    auto *view = new QTableView;
    view->setObjectName(name);
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

QChartView *makeChart(const QString &name)
{
    auto *view = new QChartView;
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    return view;
}

// QChartView gives the previous chart back to the caller instead of deleting it.
void replaceChart(QChartView *view, QChart *chart)
{
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

// The row of the model under a sorted view.
int sourceRow(QTableView *view, int row)
{
    // The cast holds only for views filled by fillTable, which puts a sorting proxy over the
    // table.
    auto *proxy = static_cast<QSortFilterProxyModel *>(view->model());
    return proxy->mapToSource(proxy->index(row, 0)).row();
}

} // namespace

// openInAuthoring is kept and called by openQuestion; a caller may pass its own function in place
// of startAuthoring.
ResultsWindow::ResultsWindow(Prompts &prompts, QWidget *parent, OpenInAuthoring openInAuthoring)
    : QWidget(parent, Qt::Window), m_prompts(prompts), m_openInAuthoring(std::move(openInAuthoring))
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(QStringLiteral("Результаты"));
    build();
    resize(1000, 700);
}

void ResultsWindow::build()
{
    lblTest = new QLabel;
    lblTest->setObjectName(QStringLiteral("lblTest"));
    lblTest->setWordWrap(true);
    cbGroup = new QComboBox;
    cbGroup->setObjectName(QStringLiteral("cbGroup"));
    cbGroup->setAccessibleName(QStringLiteral("Версия теста"));
    cbAttempt = new QComboBox;
    cbAttempt->setObjectName(QStringLiteral("cbAttempt"));
    cbAttempt->setAccessibleName(QStringLiteral("Какая попытка считается"));
    // Each entry carries its enum value as item data. The handler and setAttemptChoice both go by
    // that value, so the order of the entries can change freely.
    cbAttempt->addItem(QStringLiteral("Лучшая попытка"), int(AttemptChoice::Best));
    cbAttempt->addItem(QStringLiteral("Первая попытка"), int(AttemptChoice::First));
    cbAttempt->addItem(QStringLiteral("Последняя попытка"), int(AttemptChoice::Last));
    sbOpenFolder = new QPushButton(QStringLiteral("&Открыть папку…"));
    sbOpenFolder->setObjectName(QStringLiteral("sbOpenFolder"));
    sbSave = new QPushButton(QStringLiteral("&Сохранить…"));
    sbSave->setObjectName(QStringLiteral("sbSave"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(cbGroup, 1);
    bar->addWidget(cbAttempt);
    bar->addWidget(sbOpenFolder);
    bar->addWidget(sbSave);

    tvSummary = makeTable(QStringLiteral("tvSummary"));
    tvStudents = makeTable(QStringLiteral("tvStudents"));
    tvQuestions = makeTable(QStringLiteral("tvQuestions"));
    tvResponses = makeTable(QStringLiteral("tvResponses"));
    tvUnfinished = makeTable(QStringLiteral("tvUnfinished"));
    lbRefused = new QListWidget;
    lbRefused->setObjectName(QStringLiteral("lbRefused"));
    chGrades = makeChart(QStringLiteral("chGrades"));
    chQuestions = makeChart(QStringLiteral("chQuestions"));
    chAnswers = makeChart(QStringLiteral("chAnswers"));
    auto *charts = new QWidget;
    auto *chartLayout = new QVBoxLayout(charts);
    auto *top = new QHBoxLayout;
    top->addWidget(chGrades);
    top->addWidget(chAnswers);
    chartLayout->addLayout(top);
    chartLayout->addWidget(chQuestions);

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(tvSummary, QStringLiteral("Итоги"));
    tabs->addTab(tvStudents, QStringLiteral("Ученики"));
    tabs->addTab(tvQuestions, QStringLiteral("Вопросы"));
    tabs->addTab(tvResponses, QStringLiteral("Ответы"));
    tabs->addTab(charts, QStringLiteral("Диаграммы"));
    tabs->addTab(tvUnfinished, QStringLiteral("Незаконченные"));
    tabs->addTab(lbRefused, QStringLiteral("Не прочитаны"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(lblTest);
    layout->addWidget(tabs, 1);

    connect(sbOpenFolder, &QPushButton::clicked, this, &ResultsWindow::chooseFolder);
    connect(sbSave, &QPushButton::clicked, this, &ResultsWindow::saveResults);
    // activated comes from the user's choice and not from setCurrentIndex, so showGroup and
    // setAttemptChoice can set the boxes without being called again.
    connect(cbGroup, &QComboBox::activated, this, &ResultsWindow::showGroup);
    connect(cbAttempt, &QComboBox::activated, this, [this](int index) {
        setAttemptChoice(AttemptChoice(cbAttempt->itemData(index).toInt()));
    });
    connect(tvStudents, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { openStudent(index.row()); });
    connect(tvQuestions, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { openQuestion(index.row()); });
}

void ResultsWindow::chooseFolder()
{
    if (const std::optional<QString> folder = m_prompts.chooseResultsFolder())
        openFolders({*folder});
}

void ResultsWindow::openFolders(const QStringList &folders)
{
    showResults(readResultsFolders(folders));
}

// Replaces everything read before. m_read must be set first, because the lists below and group()
// read from it. The group box gets its entries in the order of m_read.groups, so its index is also
// the index of the group.
void ResultsWindow::showResults(ResultsFolders read)
{
    m_read = std::move(read);
    lbRefused->clear();
    for (const RefusedFile &file : m_read.refused)
        lbRefused->addItem(
            QStringLiteral("%1: %2").arg(QFileInfo(file.path).fileName(), file.reason));
    tabs->setTabText(tabs->indexOf(lbRefused),
                     QStringLiteral("Не прочитаны (%1)").arg(m_read.refused.size()));
    cbGroup->clear();
    for (const ResultsGroup &g : m_read.groups) {
        cbGroup->addItem(g.testMatches
                             ? g.testName
                             : QStringLiteral("%1 — другая версия теста").arg(g.testName));
    }
    // With no groups the index is -1, for which group() gives null and refresh empties the tables.
    showGroup(m_read.groups.empty() ? -1 : 0);
}

void ResultsWindow::showGroup(int index)
{
    m_group = index;
    cbGroup->setCurrentIndex(index);
    refresh();
}

void ResultsWindow::setAttemptChoice(AttemptChoice choice)
{
    m_choice = choice;
    cbAttempt->setCurrentIndex(cbAttempt->findData(int(choice)));
    refresh();
}

// The pointer goes into m_read and is valid only until showResults replaces it, so it is fetched
// anew by each method and not stored.
const ResultsGroup *ResultsWindow::group() const
{
    return m_group >= 0 && m_group < int(m_read.groups.size())
               ? &m_read.groups[std::size_t(m_group)]
               : nullptr;
}

// Recomputes the analysis for the current group and attempt choice, then hands it to the tables
// and charts. The analysis comes first because everything below it is made from m_analysis.
void ResultsWindow::refresh()
{
    const ResultsGroup *g = group();
    sbSave->setEnabled(g != nullptr);
    // The old analysis is dropped together with the rows, so openStudent and openQuestion find
    // nothing to open.
    if (!g) {
        m_analysis = {};
        lblTest->setText(QStringLiteral("Ни одной попытки не прочитано."));
        for (QTableView *view : {tvSummary, tvStudents, tvQuestions, tvResponses, tvUnfinished})
            fillTable(view, {});
        return;
    }
    m_analysis = analyseClass(g->test, g->attempts, m_choice);
    const QString warning = groupWarning(*g);
    lblTest->setText(QStringLiteral("«%1» (%2)").arg(g->testName, g->testFile) +
                     (warning.isEmpty() ? QString() : QStringLiteral("\nВнимание: ") + warning));
    fillTable(tvSummary, summaryTable(*g, m_analysis));
    fillTable(tvStudents, studentsTable(*g, m_analysis));
    fillTable(tvQuestions, questionsTable(m_analysis));
    fillTable(tvResponses, responsesTable(m_analysis));
    fillTable(tvUnfinished, unfinishedTable(*g, m_analysis));
    replaceChart(chGrades, gradeDistributionChart(m_analysis.test));
    replaceChart(chQuestions, questionFiguresChart(m_analysis.questions));
    // The answers chart shows one question at a time and starts on the first one; a double click
    // in the questions table changes it.
    if (!m_analysis.questions.empty())
        chartAnswersOf(m_analysis.questions.front().number);
}

// Gives the view a new proxy and model instead of changing the old ones. The table model belongs
// to the proxy and the proxy to the view, so deleting the old proxy deletes its table too. On the
// first call there is no old model and the delete does nothing.
void ResultsWindow::fillTable(QTableView *view, ResultsTable table)
{
    QAbstractItemModel *old = view->model();
    auto *proxy = new QSortFilterProxyModel(view);
    proxy->setSourceModel(new ResultsTableModel(std::move(table), proxy));
    // Sorting by the displayed text would put 10 before 9; SortRole gives numbers as numbers.
    proxy->setSortRole(SortRole);
    view->setModel(proxy);
    // Column -1 means no sorting: the new table appears in its own order until a header is
    // clicked.
    view->sortByColumn(-1, Qt::AscendingOrder);
    // Deleted only after the view has moved to the new proxy, so the view is not left on a dead
    // model.
    delete old;
}

// row is a row as the view shows it. The proxy sorts but does not filter, so the view has as many
// rows as its table and the check can be made before mapping. The table's rows must stay in the
// order of m_analysis.students for the mapped row to pick the right student.
void ResultsWindow::openStudent(int row)
{
    const ResultsGroup *g = group();
    if (!g || row < 0 || row >= int(m_analysis.students.size()))
        return;
    const StudentResult &student = m_analysis.students[std::size_t(sourceRow(tvStudents, row))];
    // counted is the index, within the group's attempts, of the attempt that the choice picked.
    // The dialog copies what it shows, so it can stay open while this window moves to another
    // group.
    auto *view = new AttemptView(g->test, g->attempts[student.counted], this);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}

void ResultsWindow::openQuestion(int row)
{
    const ResultsGroup *g = group();
    if (!g || row < 0 || row >= int(m_analysis.questions.size()))
        return;
    const QuestionFigures &q = m_analysis.questions[std::size_t(sourceRow(tvQuestions, row))];
    // The chart changes for any question, but only a flagged one goes on to the authoring program.
    chartAnswersOf(q.number);
    if (!q.flags.empty())
        m_openInAuthoring(g->test.TestPath, q.number);
}

// Expects question n at index n-1 of m_analysis.questions; a number outside the list leaves the
// chart as it was.
void ResultsWindow::chartAnswersOf(qint32 question)
{
    if (question >= 1 && question <= qint32(m_analysis.questions.size()))
        replaceChart(chAnswers, answerSharesChart(m_analysis.questions[std::size_t(question - 1)]));
}

void ResultsWindow::saveResults()
{
    const ResultsGroup *g = group();
    if (!g)
        return;
    const std::optional<QString> path = m_prompts.chooseResultsFile();
    if (!path)
        return;
    try {
        // Writes the analysis now on screen, so the file follows the chosen group and attempt
        // choice. An AppError is shown to the user and the window stays open.
        exportResults(*path, *g, m_analysis);
    } catch (const AppError &error) {
        m_prompts.showError(error.message(), error.cause());
    }
}
