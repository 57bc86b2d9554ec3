// Building the controls of the question editor: the list, the question panel and its parts.
#include "model/test.h"
#include "ui/Question/checklistbox.h"
#include "ui/Question/pictureview.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/controls.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Controls;

namespace {

// The range is set before the value. The 2 is a mere start value, replaced when ShowQ fills the
// box from a question.
IntSpinEdit *countBox(QWidget *parent, const char *name, const QString &accessibleName,
                      const QRect &bounds, qint32 minimum, qint32 maximum, qint32 step)
{
    auto *box = named(new IntSpinEdit(IntSpinEdit::KeyRule::DigitsOnly, parent),
                      QLatin1String(name), accessibleName);
    box->setRange(minimum, maximum);
    box->setStep(step);
    box->setValue(2);
    box->setGeometry(bounds);
    return box;
}

} // namespace

// Builds from the inside out: the list and the panel start without a parent and get one when the
// splitter and the window's layout take them in. The pointers stay in members for the handlers and
// for ShowQ and SaveQ, so this must run before anything touches a control.
void TfrmQuestion::createControls()
{
    lbQList = named(new CheckListBox, QStringLiteral("lbQList"), QStringLiteral("Список вопросов"));
    lbQList->setFrameShape(QFrame::NoFrame);
    // Any width may be dragged to; a list dragged to 30 px or less then collapses.
    lbQList->setMinimumWidth(1);

    pnlQ = named(new QFrame, QStringLiteral("pnlQ"));
    auto *column = new QVBoxLayout(pnlQ);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    lblQInfo = named(new QLabel(QStringLiteral("Вопрос 1")), QStringLiteral("lblQInfo"));
    lblQInfo->setFont(Look::labelFont());
    lblQInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblQInfo->setFixedHeight(16);
    meQText = named(new QPlainTextEdit, QStringLiteral("meQText"), QStringLiteral("Текст вопроса"));
    meQText->setFixedHeight(159);
    meQText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With both bars off, a text longer than the box is reached by moving the cursor or turning
    // the wheel.
    meQText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meQText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab then leaves the text for the next control instead of typing a tab character, which the
    // order in setTabOrder relies on.
    meQText->setTabChangesFocus(true);
    column->addWidget(lblQInfo);
    column->addWidget(meQText);
    // The stretch of 1 gives the answers panel all spare height; the label, the text and the
    // buttons have fixed heights.
    column->addWidget(createAnswersPanel(), 1);
    column->addWidget(createButtonsPanel());

    Splitter = named(new QSplitter(Qt::Horizontal), QStringLiteral("Splitter"));
    Splitter->setHandleWidth(3);
    Splitter->addWidget(lbQList);
    Splitter->addWidget(pnlQ);
    // Index 1 is the question panel: it takes the width gained when the window grows and cannot be
    // collapsed, while the list can.
    Splitter->setStretchFactor(1, 1);
    Splitter->setCollapsible(1, false);
    // build sizes the window from the same two widths plus the handle, so these sizes fit without
    // being squeezed.
    Splitter->setSizes({defaultListWidth(), QuestionPanelWidth});
    auto *window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(Splitter);
}

QFrame *TfrmQuestion::createAnswersPanel()
{
    pnlAnswers = named(new QFrame, QStringLiteral("pnlAnswers"));
    // All MaxAnswers rows are created once, and showAnswerRows later shows as many as the question
    // has. Rows are 32 px apart: answer 1 has its edit at y = 23, answer 3 at 23 + 64 = 87. Names
    // count from 1, the arrays from 0.
    for (int k = 1; k <= MaxAnswers; ++k) {
        const int row = 32 * (k - 1);
        QCheckBox *check = named(new QCheckBox(pnlAnswers), QStringLiteral("cb%1").arg(k),
                                 QStringLiteral("Ответ %1 верный").arg(k));
        check->setGeometry(22, 26 + row, 20, 15);
        QLineEdit *edit = named(new QLineEdit(pnlAnswers), QStringLiteral("ed%1").arg(k),
                                QStringLiteral("Ответ %1").arg(k));
        edit->setGeometry(48, 23 + row, 369, 21);
        RightChecks[std::size_t(k - 1)] = check;
        AnswerEdits[std::size_t(k - 1)] = edit;
    }
    cbImage = leftTextCheckBox(pnlAnswers, "cbImage", QStringLiteral("Наличие рисунка"),
                               {423, 16, 115, 19}, Look::controlFont());
    sbImportImage =
        actionButton(pnlAnswers, "sbImportImage", QStringLiteral("Импорт"), {539, 13, 55, 22});
    // The button and the picture stay hidden until cbImageChange finds the picture box ticked.
    sbImportImage->hide();
    Image = named(new PictureView(pnlAnswers), QStringLiteral("Image"), QStringLiteral("Рисунок"));
    Image->setGeometry(424, 41, 170, 170);
    Image->hide();
    return pnlAnswers;
}

QFrame *TfrmQuestion::createButtonsPanel()
{
    pnlButtons = named(new QFrame, QStringLiteral("pnlButtons"));
    pnlButtons->setFixedHeight(33);
    label(pnlButtons, "lblACount", QStringLiteral("Ответов:"), {8, 10}, Look::controlFont());
    // The limits matter beyond typing: ShowQ reads the count back from this box into the question.
    seACount = countBox(pnlButtons, "seACount", QStringLiteral("Ответов"), {56, 6, 65, 22},
                        MinAnswerCount, MaxAnswers, 1);
    label(pnlButtons, "sLabel1", QStringLiteral("Секунд на вопрос:"), {138, 10},
          Look::controlFont());
    // Zero seconds is accepted, and a step changes the time by 10.
    seTime = countBox(pnlButtons, "seTime", QStringLiteral("Секунд на вопрос"), {236, 6, 65, 22}, 0,
                      MaxTime, 10);
    sbFinish = actionButton(pnlButtons, "sbFinish", QStringLiteral("Готово"), {378, 5, 105, 25});
    sbNext = actionButton(pnlButtons, "sbNext", QStringLiteral("Далее"), {488, 5, 105, 25});
    return pnlButtons;
}

void TfrmQuestion::setTabOrder()
{
    // The panels in order, and within them: text; answers, picture box, ticks; time, count.
    QList<QWidget *> order{meQText};
    // The hidden answer rows are in the chain too; Qt passes over hidden widgets, so the order
    // holds for any number of answers.
    order.append({AnswerEdits.begin(), AnswerEdits.end()});
    order.append(cbImage);
    order.append({RightChecks.begin(), RightChecks.end()});
    order.append({seTime, seACount, lbQList});
    // Qt links two widgets at a time, so each link starts where the one before ended. The widgets
    // must already share a window, which is why build calls this after createControls.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Wide enough for the longest entry a test can have, marked; the author may still drag it.
int TfrmQuestion::defaultListWidth() const
{
    // The highest number gives the caption with the most digits. The 93 px are a lower limit for
    // styles that measure less. The list does the measuring, so it must exist by now.
    return std::max(93, lbQList->widthShowing(questionCaption(MaxQuestionCount)));
}
