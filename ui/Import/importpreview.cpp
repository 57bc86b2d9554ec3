#include "ui/Import/importpreview.h"

#include "formats/common/importedquestions.h"
#include "formats/common/importreport.h"
#include "model/answerkey.h"
#include "model/test.h"
#include "ui/common/controls.h"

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
    const QString flat = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return flat.size() > ShownTextLength ? flat.left(ShownTextLength) + u'…' : flat;
}

QString answersText(const TQuestion &q)
{
    QStringList answers;
    for (qint32 k = 1; k <= q.ACount; ++k)
        answers.append(QStringLiteral("%1) %2").arg(k).arg(q.Answers[std::size_t(k) - 1]));
    return answers.join(QStringLiteral("; "));
}

QString correctText(const TQuestion &q)
{
    QStringList correct;
    for (qint32 k = 1; k <= q.ACount; ++k) {
        if (isMarkedCorrect(q.ARight, k))
            correct.append(QString::number(k));
    }
    return correct.join(QStringLiteral(", "));
}

QListWidget *listOf(QWidget *parent, const char *name, const QString &accessibleName,
                    const QStringList &lines)
{
    auto *list = Controls::named(new QListWidget(parent), QLatin1String(name), accessibleName);
    list->addItems(lines);
    return list;
}

} // namespace

ImportPreview::ImportPreview(const ImportResult &result, const QStringList &replacedPictures,
                             QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Импорт вопросов"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(720, 520);
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(Controls::named(
        new QLabel(QStringLiteral("Будут взяты вопросы: %1.").arg(result.questions.size()), this),
        QStringLiteral("lblTaken")));
    tblQuestions = Controls::named(new QTableWidget(this), QStringLiteral("tblQuestions"),
                                   QStringLiteral("Взятые вопросы"));
    fillQuestions(result);
    layout->addWidget(tblQuestions, 3);

    const QStringList problems = importReport(result);
    layout->addWidget(new QLabel(problems.isEmpty() ? QStringLiteral("Замечаний нет.")
                                                    : QStringLiteral("Замечания:"),
                                 this));
    lbProblems = listOf(this, "lbProblems", QStringLiteral("Замечания"), problems);
    layout->addWidget(lbProblems, 1);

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
    seSeconds->setValue(DefaultImportSeconds);
    secondsRow->addWidget(seSeconds);
    secondsRow->addStretch();
    layout->addLayout(secondsRow);

    auto *buttons = new QDialogButtonBox(this);
    sbImport = Controls::named(
        buttons->addButton(QStringLiteral("Импортировать"), QDialogButtonBox::AcceptRole),
        QStringLiteral("sbImport"));
    Controls::named(buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole),
                    QStringLiteral("sbCancel"));
    // Nothing to take: the author reads why, and can only close.
    sbImport->setEnabled(!result.questions.empty());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ImportPreview::fillQuestions(const ImportResult &result)
{
    tblQuestions->setColumnCount(4);
    tblQuestions->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Вопрос"),
                                             QStringLiteral("Ответы"), QStringLiteral("Верные")});
    tblQuestions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblQuestions->verticalHeader()->hide();
    const std::vector<TQuestion> questions = importedQuestions(result, DefaultImportSeconds);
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

qint32 ImportPreview::defaultSeconds() const
{
    return seSeconds->value();
}

std::optional<qint32> showImportPreview(const ImportResult &result,
                                        const QStringList &replacedPictures, QWidget *parent)
{
    ImportPreview preview(result, replacedPictures, parent);
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    return preview.defaultSeconds();
}
