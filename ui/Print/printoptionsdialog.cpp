/*
 * Lets the author edit a PaperOptions: the constructor fills the widgets from chosen and
 * shuffleNumber, and options reads them back into a new value. No copy is kept in between, so the
 * widgets are the only state. The shuffle number is the one field that can hold an unusable text,
 * and shuffleNumberChanged disables OK for as long as it does.
 */
#include "ui/Print/printoptionsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

PrintOptionsDialog::PrintOptionsDialog(const QString &title, quint64 shuffleNumber,
                                       const PaperOptions &chosen, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPrintOptions"));
    setWindowTitle(title);
    m_variants = new QSpinBox(this);
    m_variants->setObjectName(QStringLiteral("seVariants"));
    // The range is set first, because setValue clamps to it.
    m_variants->setRange(MinVariants, MaxVariants);
    m_variants->setValue(chosen.variants);
    m_shuffleNumber = new QLineEdit(QString::number(shuffleNumber), this);
    m_shuffleNumber->setObjectName(QStringLiteral("edShuffleNumber"));
    // Admits digits only, which keeps out signs and spaces; emptiness and overflow are left to
    // shuffleNumberChanged.
    m_shuffleNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,20}")), m_shuffleNumber));
    // Room for the largest number, twenty digits, and the frame around it.
    m_shuffleNumber->setMinimumWidth(
        m_shuffleNumber->fontMetrics().horizontalAdvance(QStringLiteral("0").repeated(22)));
    m_asWritten = checkBox(QStringLiteral("Первый вариант — в порядке теста"), "cbAsWritten",
                           chosen.asWritten);
    m_answerSheet = checkBox(QStringLiteral("Бланки ответов"), "cbAnswerSheet", chosen.answerSheet);
    // Position 1 stands for Hand here and in options(); reordering the items means changing both.
    m_sheetKind =
        comboBox({QStringLiteral("для машинной проверки"), QStringLiteral("для проверки вручную")},
                 "cmbSheetKind", chosen.sheetKind == SheetKind::Hand ? 1 : 0);
    // Set directly, as the connection to toggled is made later and tells only of changes.
    m_sheetKind->setEnabled(chosen.answerSheet);
    m_key = checkBox(QStringLiteral("Ключ для учителя"), "cbKey", chosen.key);
    m_paper = comboBox({QStringLiteral("A4"), QStringLiteral("Letter")}, "cmbPaper",
                       chosen.paper == PaperSize::Letter ? 1 : 0);
    m_large = checkBox(QStringLiteral("Крупный шрифт"), "cbLarge", chosen.largeFont);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the first number is in place; that one comes from a quint64, so OK can start
    // enabled.
    connect(m_shuffleNumber, &QLineEdit::textChanged, this,
            &PrintOptionsDialog::shuffleNumberChanged);
    connect(m_answerSheet, &QCheckBox::toggled, m_sheetKind, &QWidget::setEnabled);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Число вариантов:"), m_variants);
    form->addRow(QStringLiteral("Начальное число перемешивания:"), m_shuffleNumber);
    form->addRow(m_asWritten);
    form->addRow(m_answerSheet, m_sheetKind);
    form->addRow(m_key);
    form->addRow(QStringLiteral("Бумага:"), m_paper);
    form->addRow(m_large);
    form->addRow(buttons);
}

QCheckBox *PrintOptionsDialog::checkBox(const QString &text, const char *name, bool checked)
{
    auto *box = new QCheckBox(text, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

// The items go in before the choice, since setCurrentIndex needs the item to exist.
QComboBox *PrintOptionsDialog::comboBox(const QStringList &items, const char *name, int current)
{
    auto *box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

void PrintOptionsDialog::shuffleNumberChanged()
{
    // Twenty digits may still exceed the largest shuffle number; such a text cannot be accepted.
    bool ok = false;
    // Only ok matters: 18446744073709551615 passes, while 18446744073709551616 and an empty text
    // fail.
    m_shuffleNumber->text().toULongLong(&ok);
    m_ok->setEnabled(ok);
}

int PrintOptionsDialog::variants() const
{
    return m_variants->value();
}

quint64 PrintOptionsDialog::shuffleNumber() const
{
    // Gives 0 for a text that does not convert, but OK is disabled then, so an accepted dialog
    // does not yield that.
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
    options.asWritten = m_asWritten->isChecked();
    options.answerSheet = answerSheet();
    // Read even while the box is disabled, so the chosen kind of sheet survives a print without
    // answer sheets.
    options.sheetKind = m_sheetKind->currentIndex() == 1 ? SheetKind::Hand : SheetKind::Machine;
    options.key = key();
    options.paper = m_paper->currentIndex() == 1 ? PaperSize::Letter : PaperSize::A4;
    options.largeFont = m_large->isChecked();
    return options;
}
