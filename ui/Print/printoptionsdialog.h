#pragma once

#include "paper/paperoptions.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// What goes on paper: the number of variants, the number their shuffles start from, and whether the
// answer sheets and the teacher's key are printed. Read after exec().
class PrintOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    PrintOptionsDialog(const QString &title, quint64 shuffleNumber, QWidget *parent = nullptr);

    int variants() const;
    quint64 shuffleNumber() const;
    bool answerSheet() const;
    bool key() const;
    PaperOptions options() const;

private:
    void shuffleNumberChanged();

    QSpinBox *m_variants = nullptr;
    QLineEdit *m_shuffleNumber = nullptr;
    QCheckBox *m_answerSheet = nullptr;
    QCheckBox *m_key = nullptr;
    QPushButton *m_ok = nullptr;
};
