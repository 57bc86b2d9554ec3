/*
 * Builds the widgets of the question screen once and refills them for each question, turning
 * clicks and keys into marked answers. The answer buttons are the exception: showQuestion makes
 * them anew and keeps the shuffled answer order beside them. A button's id is its place on screen,
 * counted from 1, and that order turns the place back into the answer's number in the file. The
 * page records nothing itself: it emits nextRequested, and its user reads chosen() before showing
 * another question, which discards the marks.
 */
#include "take/questionpage.h"

#include "model/answerkey.h"
#include "model/clocktext.h"
#include "take/attemptorder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The letters that stand for places 1 to 6, as on a Russian keyboard's labels of answers.
constexpr char16_t PlaceLetters[] = u"абвгде";

// Gives the place a typed character stands for, or 0 when it stands for none. It goes by the text
// typed, so the keyboard layout matters and the case does not: "3", "в" and "В" all give 3.
int placeOfKey(const QString &text)
{
    if (text.size() != 1)
        return 0;
    const QChar c = text.at(0).toLower();
    if (c >= u'1' && c <= u'6')
        return c.unicode() - u'0';
    const qsizetype letter = QStringView(PlaceLetters).indexOf(c);
    return letter < 0 ? 0 : int(letter) + 1;
}

QLabel *label(const QString &objectName)
{
    auto *l = new QLabel;
    l->setObjectName(objectName);
    l->setWordWrap(true);
    // Test text is shown as written; without this a question containing HTML tags could be
    // rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

QString timeLeftText(qint64 msLeft)
{
    // Whole-number division after adding 999 rounds up: 44001 ms gives 45, 1 ms gives 1, and 0
    // stays 0.
    const qint64 seconds = (msLeft + 999) / 1000;
    return QStringLiteral("Осталось ") + clockText(seconds);
}

QuestionPage::QuestionPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_number = label(QStringLiteral("lblNumber"));
    m_number->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_text = label(QStringLiteral("lblQText"));
    m_picture = label(QStringLiteral("lblPicture"));
    m_picture->setAccessibleName(QStringLiteral("Рисунок к вопросу"));
    m_pictureMissing = label(QStringLiteral("lblPictureMissing"));
    m_pictureMissing->setText(QStringLiteral("Рисунок к этому вопросу не удалось открыть."));
    m_severalHint = label(QStringLiteral("lblSeveral"));
    m_severalHint->setText(QStringLiteral("(выберите все верные ответы)"));

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    for (QWidget *w :
         {static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_picture),
          static_cast<QWidget *>(m_pictureMissing), static_cast<QWidget *>(m_severalHint)})
        contentLayout->addWidget(w);
    // The answers have a layout of their own, so new buttons land between the hint and the
    // stretch.
    m_answersLayout = new QVBoxLayout;
    contentLayout->addLayout(m_answersLayout);
    contentLayout->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The scroll area and the buttons refuse focus so that key presses reach the page's
    // keyPressEvent.
    scroll->setFocusPolicy(Qt::NoFocus);

    m_timeLeft = label(QStringLiteral("lblTimeLeft"));
    m_timeBar = new QProgressBar;
    m_timeBar->setObjectName(QStringLiteral("pbTimeLeft"));
    m_timeBar->setAccessibleName(QStringLiteral("Оставшееся время"));
    m_timeBar->setTextVisible(false);
    m_next = new QPushButton(QStringLiteral("Далее"));
    m_next->setObjectName(QStringLiteral("sbNext"));
    m_next->setAccessibleName(QStringLiteral("Далее"));
    m_next->setFocusPolicy(Qt::NoFocus);

    layout->addWidget(m_number);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_timeLeft);
    layout->addWidget(m_timeBar);
    layout->addWidget(m_next, 0, Qt::AlignRight);

    m_answers = new QButtonGroup(this);
    connect(m_next, &QPushButton::clicked, this, &QuestionPage::nextRequested);
    setFocusPolicy(Qt::StrongFocus);
}

// Needs a run that is not over, since it reads the question on screen.
void QuestionPage::showQuestion(const AttemptRun &run, const std::optional<QImage> &picture,
                                bool pictureFailed)
{
    const TQuestion &q = run.question();
    m_number->setText(QStringLiteral("Вопрос %1 из %2").arg(run.position()).arg(run.total()));
    m_number->setAccessibleName(m_number->text());
    m_text->setText(q.QText);
    m_text->setAccessibleName(q.QText);
    m_picture->setVisible(picture.has_value());
    m_picture->setPixmap(picture ? QPixmap::fromImage(*picture) : QPixmap());
    m_pictureMissing->setVisible(pictureFailed);

    const bool several = correctCount(q) > 1;
    m_severalHint->setVisible(several);
    // Deleting a button also takes it out of the group and the layout; buttons() returned a list
    // of its own, so the loop is not disturbed.
    for (QAbstractButton *old : m_answers->buttons())
        delete old;
    m_answers->setExclusive(!several);
    m_answerOrder = run.answerOrder();
    // With the order 3, 1, 2, place 1 shows the file's answer 3, which is Answers[2]. The answer's
    // text is put in last, so a "%1" within it stays as it is.
    for (std::size_t place = 1; place <= m_answerOrder.size(); ++place) {
        const QString text = QStringLiteral("%1. %2").arg(place).arg(
            q.Answers[std::size_t(m_answerOrder[place - 1]) - 1]);
        QAbstractButton *button =
            several ? static_cast<QAbstractButton *>(new QCheckBox(text)) : new QRadioButton(text);
        button->setObjectName(QStringLiteral("answer%1").arg(place));
        button->setAccessibleName(text);
        button->setFocusPolicy(Qt::NoFocus);
        m_answers->addButton(button, int(place));
        m_answersLayout->addWidget(button);
    }
    setFocus();
}

void QuestionPage::showTimeLeft(std::optional<qint64> msLeft, qint32 seconds)
{
    m_timeBar->setVisible(msLeft.has_value());
    m_timeLeft->setText(msLeft ? timeLeftText(*msLeft) : QStringLiteral("Время не ограничено"));
    m_timeLeft->setAccessibleName(m_timeLeft->text());
    if (msLeft) {
        // seconds is the question's full limit, and the bar counts in milliseconds. The range goes
        // first because QProgressBar ignores a value outside it.
        m_timeBar->setRange(0, seconds * 1000);
        m_timeBar->setValue(int(*msLeft));
    }
}

// The result follows the places on screen, not the file's numbers: with the order 3, 1, 2 and
// places 1 and 2 marked it is 3, 1. It is empty when nothing is marked.
std::vector<qint32> QuestionPage::chosen() const
{
    std::vector<qint32> result;
    for (QAbstractButton *button : m_answers->buttons()) {
        if (button->isChecked())
            result.push_back(m_answerOrder.at(std::size_t(m_answers->id(button)) - 1));
    }
    return result;
}

void QuestionPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit nextRequested();
        return;
    }
    if (const int place = placeOfKey(event->text()); place > 0) {
        toggle(place);
        return;
    }
    QWidget::keyPressEvent(event);
}

void QuestionPage::toggle(int place)
{
    // There is no button when the key's place lies beyond the answers shown, such as 5 for a
    // question with four.
    QAbstractButton *button = m_answers->button(place);
    if (!button)
        return;
    // With one correct answer, pressing the same key again keeps the mark and another key moves
    // it; with several, each press flips its own box.
    if (m_answers->exclusive())
        button->setChecked(true);
    else
        button->toggle();
}
