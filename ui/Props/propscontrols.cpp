// Building the controls of the test properties window, at the places the author knows them.
#include "buttonedit.h"
#include "controls.h"
#include "intspinedit.h"
#include "look.h"
#include "test.h"
#include "tfrmprops.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

IntSpinEdit *boundBox(QWidget *parent, const char *name, qint32 value, const QRect &bounds,
                      const QString &accessibleName)
{
    auto *result = new IntSpinEdit(IntSpinEdit::KeyRule::DigitsAndLeadingSign, parent);
    result->setValue(value);
    return placed(result, name, bounds, accessibleName);
}

} // namespace

void TfrmProps::createControls()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlProps"));
    panel->setGeometry(rect());
    const QFont labels = Look::labelFont();

    lblQInfo = label(panel, "lblQInfo", QStringLiteral("Введите информацию о тесте"), {1, 1}, labels);
    lblQInfo->setGeometry(1, 1, 504, 16);
    lblQInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    label(panel, "sLabel1", QStringLiteral("Название теста :"), {8, 34}, labels);
    edName = edit(panel, "edName", QStringLiteral("Новый тест"), {168, 32, 323, 21},
                  QStringLiteral("Название теста"));
    label(panel, "sLabel4", QStringLiteral("Дисциплина :"), {8, 58}, labels);
    edDisc = edit(panel, "edDisc", {}, {168, 56, 323, 21}, QStringLiteral("Дисциплина"));
    label(panel, "sLabel3", QStringLiteral("Описание теста :"), {8, 83}, labels);
    meDescription = placed(new QPlainTextEdit(panel), "meDescription", {168, 80, 323, 61},
                           QStringLiteral("Описание теста"));
    meDescription->setTabChangesFocus(true);
    label(panel, "sLabel2", QStringLiteral("Сохранять в :"), {8, 153}, labels);
    cePath = placed(new ButtonEdit(panel), "cePath", {168, 150, 323, 21},
                    QStringLiteral("Сохранять в"));
    cePath->button()->setObjectName(QStringLiteral("cePathButton"));

    label(panel, "sLabel5", QStringLiteral("Количество вопросов:"), {8, 183}, labels);
    seQCount = boundBox(panel, "seQCount", 10, {168, 180, 121, 22},
                        QStringLiteral("Количество вопросов"));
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
    createGradingRows();

    seCancel = actionButton(panel, "seCancel", QStringLiteral("Закрыть"), {10, 395, 131, 31});
    sbSave = actionButton(panel, "sbSave", QStringLiteral("Сохранить тест"), {230, 395, 131, 31});
    sbSave->hide();
    sbNext = actionButton(panel, "sbNext", QStringLiteral("Редактирование вопросов"),
                          {367, 395, 131, 31});
}

void TfrmProps::createGradingRows()
{
    QWidget *group = sGroupBox1;
    const QFont labels = Look::gradeLabelFont();
    const auto from = [&](const char *name, int top) {
        label(group, name, QStringLiteral("от"), {20, top + 3}, labels);
    };
    const auto to = [&](const char *name, int top) {
        label(group, name, QStringLiteral("до"), {75, top + 3}, labels);
    };
    const auto lower = [&](const char *name, const char *text, int grade, int top) {
        QLineEdit *result = shownBound(group, name, QLatin1String(text), {35, top, 36, 21},
                                       QStringLiteral("Оценка %1: от").arg(grade));
        result->setEnabled(false);
        return result;
    };
    const auto upper = [&](const char *name, qint32 value, int grade, int top) {
        return boundBox(group, name, value, {95, top, 41, 22},
                        QStringLiteral("Оценка %1: до").arg(grade));
    };
    const auto gradeName = [&](const char *name, const QString &text, int grade, int top) {
        return edit(group, name, text, {159, top, 326, 21},
                    QStringLiteral("Название оценки %1").arg(grade));
    };

    from("sLabel6", 20);
    ed2 = lower("ed2", "0", 2, 20);
    to("lblMin2", 20);
    seMax2 = upper("seMax2", 1, 2, 20);
    edRes2 = gradeName("edRes2", QStringLiteral("Неудовлетворительно"), 2, 20);

    from("sLabel8", 50);
    ed3 = lower("ed3", "2", 3, 50);
    to("sLabel7", 50);
    seMax3 = upper("seMax3", 3, 3, 50);
    edRes3 = gradeName("edRes3", QStringLiteral("Удовлетворительно"), 3, 50);

    from("sLabel10", 80);
    ed4 = lower("ed4", "4", 4, 80);
    to("sLabel9", 80);
    seMax4 = upper("seMax4", 5, 4, 80);
    edRes4 = gradeName("edRes4", QStringLiteral("Хорошо"), 4, 80);

    from("sLabel12", 110);
    ed5 = lower("ed5", "6", 5, 110);
    to("sLabel11", 110);
    edMax5 = shownBound(group, "edMax5", QStringLiteral("10"), {95, 110, 41, 21},
                        QStringLiteral("Оценка 5: до"));
    edMax5->setFocusPolicy(Qt::ClickFocus);
    edRes5 = gradeName("edRes5", QStringLiteral("Отлично"), 5, 110);
}

void TfrmProps::setTabOrder()
{
    const QList<QWidget *> order{edName, edDisc,  seQCount, seMax2,        edRes2,
                                 seMax3, edRes3,  seMax4,   edRes4,        edRes5,
                                 edPass, meDescription, cbOrder, cePath, cbCrypt};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
