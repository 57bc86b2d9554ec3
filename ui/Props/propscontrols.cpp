// Building the controls of the test properties window, at the places the author knows them.
#include "model/test.h"
#include "ui/Props/tfrmprops.h"
#include "ui/common/buttonedit.h"
#include "ui/common/controls.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Controls;

namespace {

QLineEdit *edit(QWidget *parent, const char *name, const QString &text, const QRect &bounds,
                const QString &accessibleName)
{
    auto *result = new QLineEdit(text, parent);
    return placed(result, name, bounds, accessibleName);
}

// A computed bound: shown, never edited.
QLineEdit *shownBound(QWidget *parent, const char *name, const QString &text, const QRect &bounds,
                      const QString &accessibleName)
{
    QLineEdit *result = edit(parent, name, text, bounds, accessibleName);
    result->setReadOnly(true);
    return result;
}

// Sets no range: the grade bounds keep whatever IntSpinEdit allows, and createControls() limits
// the question count itself.
IntSpinEdit *boundBox(QWidget *parent, const char *name, qint32 value, const QRect &bounds,
                      const QString &accessibleName)
{
    auto *result = new IntSpinEdit(IntSpinEdit::KeyRule::DigitsAndLeadingSign, parent);
    result->setValue(value);
    return placed(result, name, bounds, accessibleName);
}

} // namespace

// Runs after createMenu(), whose menu bar it measures, and before setTabOrder(), createShortcuts()
// and connectHandlers(), which use the control pointers set here. Positions are relative to the
// panel, not the window: with a menu bar 22 pixels high the window is 506 by 455 and the panel
// starts at y = 22.
void TfrmProps::createControls()
{
    // The panel keeps its own size under the menu bar, so every control stands where it always has.
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, 506, menuHeight);
    setFixedSize(506, 433 + menuHeight);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlProps"));
    panel->setGeometry(0, menuHeight, 506, 433);
    const QFont labels = Look::labelFont();

    lblQInfo =
        label(panel, "lblQInfo", QStringLiteral("Введите информацию о тесте"), {1, 1}, labels);
    // Widened to the whole panel so that the text centres; endRun() later shortens the saved path
    // to this same width.
    lblQInfo->setGeometry(1, 1, 504, 16);
    lblQInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    label(panel, "sLabel1", QStringLiteral("Название теста :"), {8, 34}, labels);
    // The form starts from defaultHeader(), and importQuestionsClick() compares the name with that
    // same default to tell whether the author has typed one. A different starting text here would
    // make an import keep it as if it were typed.
    const TTest defaults = defaultHeader();
    edName = edit(panel, "edName", defaults.TestName, {168, 32, 323, 21},
                  QStringLiteral("Название теста"));
    label(panel, "sLabel4", QStringLiteral("Дисциплина :"), {8, 58}, labels);
    edDisc = edit(panel, "edDisc", {}, {168, 56, 323, 21}, QStringLiteral("Дисциплина"));
    label(panel, "sLabel3", QStringLiteral("Описание теста :"), {8, 83}, labels);
    meDescription = placed(new QPlainTextEdit(panel), "meDescription", {168, 80, 323, 61},
                           QStringLiteral("Описание теста"));
    // Without this, Tab would put a tab character into the description and the chain built in
    // setTabOrder() would stop here.
    meDescription->setTabChangesFocus(true);
    label(panel, "sLabel2", QStringLiteral("Сохранять в :"), {8, 153}, labels);
    cePath =
        placed(new ButtonEdit(panel), "cePath", {168, 150, 323, 21}, QStringLiteral("Сохранять в"));
    cePath->button()->setObjectName(QStringLiteral("cePathButton"));

    label(panel, "sLabel5", QStringLiteral("Количество вопросов:"), {8, 183}, labels);
    seQCount = boundBox(panel, "seQCount", defaults.QCount, {168, 180, 121, 22},
                        QStringLiteral("Количество вопросов"));
    // buildQuestions() brings the count back into these limits before it makes the question table.
    seQCount->setRange(MinQuestionCount, MaxQuestionCount);
    cbOrder = leftTextCheckBox(panel, "cbOrder", QStringLiteral("Вопросы по порядку"),
                               {305, 180, 172, 22}, labels);
    label(panel, "sLabel13", QStringLiteral("Пароль :"), {8, 214}, labels);
    edPass = edit(panel, "edPass", {}, {168, 212, 121, 21}, QStringLiteral("Пароль"));
    edPass->setEchoMode(QLineEdit::Password);
    cbCrypt = leftTextCheckBox(panel, "cbCrypt", QStringLiteral("Шифровать файл"),
                               {305, 212, 140, 22}, labels);

    sGroupBox1 = placed(new QGroupBox(QStringLiteral("Система оценивания"), panel), "sGroupBox1",
                        {10, 240, 491, 146}, {});
    // Needs sGroupBox1 already made, as every control of the rows is its child and is placed
    // relative to it.
    createGradingRows();

    seCancel = actionButton(panel, "seCancel", QStringLiteral("Закрыть"), {10, 395, 131, 31});
    sbSave = actionButton(panel, "sbSave", QStringLiteral("Сохранить тест"), {230, 395, 131, 31});
    // Hidden until lockPathAndCount() shows it, since before the question table is built there is
    // nothing to save.
    sbSave->hide();
    sbNext = actionButton(panel, "sbNext", QStringLiteral("Редактирование вопросов"),
                          {367, 395, 131, 31});
}

// Builds the four grading rows from one table, carrying each row's upper bound down to give the
// next row its lower one. The values are only the starting ones: after that followBound() and the
// connection from seQCount to edMax5 keep the computed boxes in step with the typed ones.
void TfrmProps::createGradingRows()
{
    // Each row reads "от" lower bound "до" upper bound, then the grade's name.
    struct Row
    {
        int grade;
        const char *fromLabel, *lowerName, *toLabel, *upperName, *gradeName;
        qint32 TTest::*upperValue; // the question count for grade 5
        QString TTest::*gradeText;
        QLineEdit *TfrmProps::*lower;
        // Null for grade 5, whose upper box is a QLineEdit and so cannot be reached through this
        // pointer type.
        IntSpinEdit *TfrmProps::*upper;
        QLineEdit *TfrmProps::*name;
    };
    // Keep the rows in ascending grade order: the loop below derives each lower bound from the row
    // before it.
    static const Row rows[] = {
        {2, "sLabel6", "ed2", "lblMin2", "seMax2", "edRes2", &TTest::Max2, &TTest::Res2,
         &TfrmProps::ed2, &TfrmProps::seMax2, &TfrmProps::edRes2},
        {3, "sLabel8", "ed3", "sLabel7", "seMax3", "edRes3", &TTest::Max3, &TTest::Res3,
         &TfrmProps::ed3, &TfrmProps::seMax3, &TfrmProps::edRes3},
        {4, "sLabel10", "ed4", "sLabel9", "seMax4", "edRes4", &TTest::Max4, &TTest::Res4,
         &TfrmProps::ed4, &TfrmProps::seMax4, &TfrmProps::edRes4},
        {5, "sLabel12", "ed5", "sLabel11", "edMax5", "edRes5", &TTest::QCount, &TTest::Res5,
         &TfrmProps::ed5, nullptr, &TfrmProps::edRes5},
    };
    const TTest defaults = defaultHeader();

    QWidget *group = sGroupBox1;
    const QFont labels = Look::gradeLabelFont();
    int top = 20;
    qint32 lowerValue = 0;
    for (const Row &row : rows) {
        label(group, row.fromLabel, QStringLiteral("от"), {20, top + 3}, labels);
        QLineEdit *lower =
            shownBound(group, row.lowerName, QString::number(lowerValue), {35, top, 36, 21},
                       QStringLiteral("Оценка %1: от").arg(row.grade));
        // Being disabled also keeps the box from taking focus, while setText() from followBound()
        // still changes it.
        lower->setEnabled(false);
        this->*row.lower = lower;
        label(group, row.toLabel, QStringLiteral("до"), {75, top + 3}, labels);
        const QString upperName = QStringLiteral("Оценка %1: до").arg(row.grade);
        // Tests the member pointer, not the control: grades 2 to 4 name an IntSpinEdit member to
        // fill, grade 5 names none.
        if (row.upper) {
            this->*row.upper = boundBox(group, row.upperName, defaults.*row.upperValue,
                                        {95, top, 41, 22}, upperName);
        } else {
            // The top of grade 5 is the question count: computed and shown like the lower bounds.
            edMax5 = shownBound(group, row.upperName, QString::number(defaults.*row.upperValue),
                                {95, top, 41, 21}, upperName);
            edMax5->setEnabled(false);
        }
        this->*row.name = edit(group, row.gradeName, defaults.*row.gradeText, {159, top, 326, 21},
                               QStringLiteral("Название оценки %1").arg(row.grade));
        // The rows start at 20, 50, 80 and 110, so the last ends at 131, inside the group box's
        // height of 146.
        top += 30;
        // Ranges are inclusive and must not overlap: if grade 2 ends at 9, grade 3 is shown from
        // 10.
        lowerValue = defaults.*row.upperValue + 1;
    }
}

// Links the editable controls in the order the author fills them, which is not the order on
// screen: the password stands above the grades but comes after them. The computed bounds are left
// out, as they are disabled.
void TfrmProps::setTabOrder()
{
    const QList<QWidget *> order{edName, edDisc,        seQCount, seMax2, edRes2,
                                 seMax3, edRes3,        seMax4,   edRes4, edRes5,
                                 edPass, meDescription, cbOrder,  cePath, cbCrypt};
    // Each call links one neighbouring pair, so 15 controls need 14 calls and i starts at 1. The
    // class name is required because this method hides the static QWidget::setTabOrder().
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
