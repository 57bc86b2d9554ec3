#include "ui/Print/printoptionsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

PrintOptionsDialog::PrintOptionsDialog(const QString &title, quint64 seed, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPrintOptions"));
    setWindowTitle(title);
    m_variants = new QSpinBox(this);
    m_variants->setObjectName(QStringLiteral("seVariants"));
    m_variants->setRange(MinVariants, MaxVariants);
    m_seed = new QLineEdit(QString::number(seed), this);
    m_seed->setObjectName(QStringLiteral("edSeed"));
    m_seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), m_seed));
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
    connect(m_seed, &QLineEdit::textChanged, this, &PrintOptionsDialog::seedChanged);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Число вариантов:"), m_variants);
    form->addRow(QStringLiteral("Начальное число перемешивания:"), m_seed);
    form->addRow(m_answerSheet);
    form->addRow(m_key);
    form->addRow(buttons);
}

void PrintOptionsDialog::seedChanged()
{
    // Twenty digits may still exceed the largest seed; such a text cannot be accepted.
    bool ok = false;
    m_seed->text().toULongLong(&ok);
    m_ok->setEnabled(ok);
}

int PrintOptionsDialog::variants() const
{
    return m_variants->value();
}

quint64 PrintOptionsDialog::seed() const
{
    return m_seed->text().toULongLong();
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
    options.seed = seed();
    options.answerSheet = answerSheet();
    options.key = key();
    return options;
}
