#include "ui/Print/printoptionsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

PrintOptionsDialog::PrintOptionsDialog(const QString &title, quint64 shuffleNumber, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPrintOptions"));
    setWindowTitle(title);
    m_variants = new QSpinBox(this);
    m_variants->setObjectName(QStringLiteral("seVariants"));
    m_variants->setRange(MinVariants, MaxVariants);
    m_shuffleNumber = new QLineEdit(QString::number(shuffleNumber), this);
    m_shuffleNumber->setObjectName(QStringLiteral("edShuffleNumber"));
    m_shuffleNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,20}")), m_shuffleNumber));
    m_answerSheet = new QCheckBox(QStringLiteral("Бланки ответов"), this);
    m_answerSheet->setObjectName(QStringLiteral("cbAnswerSheet"));
    m_answerSheet->setChecked(true);
    m_key = new QCheckBox(QStringLiteral("Ключ для учителя"), this);
    m_key->setObjectName(QStringLiteral("cbKey"));
    m_key->setChecked(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_shuffleNumber, &QLineEdit::textChanged, this,
            &PrintOptionsDialog::shuffleNumberChanged);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Число вариантов:"), m_variants);
    form->addRow(QStringLiteral("Начальное число перемешивания:"), m_shuffleNumber);
    form->addRow(m_answerSheet);
    form->addRow(m_key);
    form->addRow(buttons);
}

void PrintOptionsDialog::shuffleNumberChanged()
{
    // Twenty digits may still exceed the largest shuffle number; such a text cannot be accepted.
    bool ok = false;
    m_shuffleNumber->text().toULongLong(&ok);
    m_ok->setEnabled(ok);
}

int PrintOptionsDialog::variants() const
{
    return m_variants->value();
}

quint64 PrintOptionsDialog::shuffleNumber() const
{
    return m_shuffleNumber->text().toULongLong();
}

bool PrintOptionsDialog::answerSheet() const
{
    return m_answerSheet->isChecked();
}

bool PrintOptionsDialog::key() const
{
    return m_key->isChecked();
}

PaperOptions PrintOptionsDialog::options() const
{
    PaperOptions options;
    options.variants = variants();
    options.shuffleNumber = shuffleNumber();
    options.answerSheet = answerSheet();
    options.key = key();
    return options;
}
