#pragma once

#include <QByteArrayView>
#include <QIODevice>

// The bytes of a Moodle file as the XML reader pulls them. Qt's reader spends some 150 ns on
// each entity reference yet hands a text over only whole, so a text of millions of "&lt;" is
// stopped here instead: while a budget is set, the device ends once more ampersands than it
// allows have passed. Counting bytes, not references, errs towards ending early: ampersands in
// CDATA count, and in UTF-16 so do characters with the byte 0x26 (such as "Ц").
class ReferenceBudgetDevice : public QIODevice
{
public:
    explicit ReferenceBudgetDevice(QByteArrayView bytes);

    void setBudget(qint64 references);
    void clearBudget();
    bool overBudget() const { return m_overBudget; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    qint64 m_left = -1; // ampersands still allowed; negative while no budget is set
    bool m_overBudget = false;
};
