/*
 * Lists the problems found in a test in a modal dialog and hands back the question the author
 * picks. The constructor adds one list row per problem in order, so a row number doubles as an
 * index into m_problems. Activating a row and pressing the open button both end in choose, which
 * stores the question and accepts the dialog; showCheckReport then reads it back.
 */
#include "ui/Check/checkreport.h"

#include "ui/Question/problemicons.h"
#include "ui/common/controls.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString summary(const std::vector<Problem> &problems)
{
    if (problems.empty())
        return QStringLiteral("Проблем не найдено.");
    const auto errors = std::count_if(problems.begin(), problems.end(), [](const Problem &p) {
        return p.severity() == Severity::Error;
    });
    // Whatever is not an error counts as a warning: 5 problems with 2 errors read as 2 and 3.
    return QStringLiteral("Ошибок: %1, предупреждений: %2.")
        .arg(errors)
        .arg(qsizetype(problems.size()) - errors);
}

} // namespace

CheckReport::CheckReport(std::vector<Problem> problems, QWidget *parent)
    : QDialog(parent), m_problems(std::move(problems))
{
    setObjectName(QStringLiteral("frmCheck"));
    setWindowTitle(QStringLiteral("Проверка теста"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(560, 320);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        Controls::named(new QLabel(summary(m_problems), this), QStringLiteral("lblSummary")));
    lbProblems = Controls::named(new QListWidget(this), QStringLiteral("lbProblems"),
                                 QStringLiteral("Найденные проблемы"));
    const QIcon error = errorMarkIcon();
    const QIcon warning = warningMarkIcon();
    for (const Problem &problem : m_problems) {
        const bool isError = problem.severity() == Severity::Error;
        auto *row =
            new QListWidgetItem(isError ? error : warning, problemLine(problem), lbProblems);
        row->setData(Qt::AccessibleDescriptionRole,
                     isError ? QStringLiteral("ошибка") : QStringLiteral("предупреждение"));
        // Question 0 marks a problem of the test as a whole, which has no question to open.
        if (problem.question == 0)
            row->setToolTip(QStringLiteral("Исправляется в окне свойств теста"));
    }
    layout->addWidget(lbProblems);

    auto *buttons = new QDialogButtonBox(this);
    sbOpen = Controls::named(
        buttons->addButton(QStringLiteral("Открыть вопрос"), QDialogButtonBox::AcceptRole),
        QStringLiteral("sbOpen"));
    Controls::named(buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole),
                    QStringLiteral("sbClose"));
    layout->addWidget(buttons);
    sbOpen->setEnabled(false);

    connect(lbProblems, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when nothing is current, so it is tested before it serves as an index.
        sbOpen->setEnabled(row >= 0 && m_problems[std::size_t(row)].question > 0);
    });
    connect(lbProblems, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *row) { choose(lbProblems->row(row)); });
    connect(sbOpen, &QPushButton::clicked, this, [this] { choose(lbProblems->currentRow()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CheckReport::choose(int row)
{
    // A bad row or a problem without a question leaves the window open with no choice made.
    if (row < 0 || std::size_t(row) >= m_problems.size() ||
        m_problems[std::size_t(row)].question == 0)
        return;
    m_chosen = m_problems[std::size_t(row)].question;
    accept();
}

std::optional<qint32> showCheckReport(const std::vector<Problem> &problems, QWidget *parent)
{
    CheckReport report(problems, parent);
    // The dialog's result code is not needed: the answer stays empty unless choose has set it.
    report.exec();
    return report.chosenQuestion();
}
