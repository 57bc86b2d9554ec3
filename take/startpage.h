#pragma once

#include "attempt/attempt.h"
#include "model/test.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// What the student sees first: the test, the order it is asked in, the student's name and
// class, and the password when the test has one and the run asks for it.
class StartPage : public QWidget
{
    Q_OBJECT

public:
    StartPage(const TTest &test, bool asksPassword, QWidget *parent = nullptr);

    AttemptStudent student() const;
    QString password() const;
    void showWrongPassword();

signals:
    void startRequested();

private:
    void fieldsChanged();

    QLineEdit *m_surname;
    QLineEdit *m_name;
    QLineEdit *m_class;
    QLineEdit *m_password = nullptr;
    QLabel *m_passwordError = nullptr;
    QPushButton *m_start;
};

// "12 мин 30 с": the total time the questions allow; questions without a limit add nothing.
QString totalTimeText(const TTest &test);
