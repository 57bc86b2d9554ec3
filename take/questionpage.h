#pragma once

#include "take/attemptrun.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// One question at a time: its position, text, picture, answers and countdown. Keys 1 to 6 and
// а to е mark the answer at that place, Enter takes the answers and moves on.
class QuestionPage : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionPage(QWidget *parent = nullptr);

    // picture: the question's picture when it has one and it could be read; pictureFailed when
    // it has one that could not.
    void showQuestion(const AttemptRun &run, const std::optional<QImage> &picture,
                      bool pictureFailed);
    void showTimeLeft(std::optional<qint64> msLeft, qint32 seconds);
    // The answers marked, numbered as in the file.
    std::vector<qint32> chosen() const;

signals:
    void nextRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void toggle(int place);

    QLabel *m_number;
    QLabel *m_text;
    QLabel *m_picture;
    QLabel *m_pictureMissing;
    QLabel *m_severalHint;
    QVBoxLayout *m_answersLayout;
    QButtonGroup *m_answers;
    QLabel *m_timeLeft;
    QProgressBar *m_timeBar;
    QPushButton *m_next;
    std::vector<qint32> m_answerOrder;
};

// "Осталось 0:45", the seconds rounded up so that "0:00" is only shown when time is up.
QString timeLeftText(qint64 msLeft);
