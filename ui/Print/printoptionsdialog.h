#pragma once

#include "paper/paperoptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// What goes on paper: the number of variants, the number their shuffles start from, whether the
// first keeps the order as written, the answer sheets and their kind, the teacher's key, the
// paper and the size of print. Opens with chosen; read after exec().
class PrintOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    PrintOptionsDialog(const QString &title, quint64 shuffleNumber, const PaperOptions &chosen = {},
                       QWidget *parent = nullptr);

    int variants() const;
    quint64 shuffleNumber() const;
    bool answerSheet() const;
    bool key() const;
    PaperOptions options() const;

private:
    void shuffleNumberChanged();
    QCheckBox *checkBox(const QString &text, const char *name, bool checked);
    QComboBox *comboBox(const QStringList &items, const char *name, int current);

    QSpinBox *m_variants = nullptr;
    QLineEdit *m_shuffleNumber = nullptr;
    QCheckBox *m_asWritten = nullptr;
    QCheckBox *m_answerSheet = nullptr;
    QComboBox *m_sheetKind = nullptr;
    QCheckBox *m_key = nullptr;
    QComboBox *m_paper = nullptr;
    QCheckBox *m_large = nullptr;
    QPushButton *m_ok = nullptr;
};
