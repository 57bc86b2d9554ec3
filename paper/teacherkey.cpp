#include "paper/teacherkey.h"

#include "model/grading.h"
#include "paper/answerletters.h"
#include "paper/titleblock.h"

#include <QTextTable>

namespace {

qint64 percentOf(qint64 count, qint32 total)
{
    return total > 0 ? qRound64(100.0 * double(count) / total) : 0;
}

QString keyEntries(const TTest &test, const PaperVariant &variant)
{
    QStringList entries;
    int position = 0;
    for (const PaperQuestion &printed : variant) {
        const QStringList letters =
            correctLetters(test.Questions[printed.number - 1], printed.answers);
        entries << QStringLiteral("%1) %2")
                       .arg(++position)
                       .arg(letters.isEmpty() ? QStringLiteral("—")
                                              : letters.join(QStringLiteral(", ")));
    }
    return entries.join(QStringLiteral(";   "));
}

void writeScale(PaperCursor &cursor, const TTest &test)
{
    cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, 0, 14);
    cursor.write(QStringLiteral("Шкала оценок (вопросов: %1)").arg(test.QCount),
                 PaperCursor::Look::Bold);
    cursor.paragraph();
    const auto bands = gradingBands(test);
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(1);
    format.setCellPadding(4);
    QTextTable *table = cursor.raw().insertTable(int(bands.size()) + 1, 4, format);
    const QStringList titles{QStringLiteral("Оценка"), QStringLiteral("Название"),
                             QStringLiteral("Верных ответов"), QStringLiteral("Доля")};
    for (int c = 0; c < titles.size(); ++c)
        writeCell(*table, 0, c, titles[c]);
    int row = 0;
    for (const GradingBand &band : bands) {
        ++row;
        writeCell(*table, row, 0, QString::number(band.grade));
        writeCell(*table, row, 1, gradeName(test, band.grade));
        writeCell(*table, row, 2, QStringLiteral("от %1 до %2").arg(band.from).arg(band.to));
        writeCell(*table, row, 3,
                  QStringLiteral("от %1 % до %2 %")
                      .arg(percentOf(band.from, test.QCount))
                      .arg(percentOf(band.to, test.QCount)));
    }
    cursor.raw().movePosition(QTextCursor::End);
}

} // namespace

void writeTeacherKey(PaperCursor &cursor, const TTest &test,
                     const std::vector<PaperVariant> &variants, quint64 shuffleNumber)
{
    cursor.heading(QStringLiteral("Ключ для учителя"), PaperCursor::Start::NewPage);
    cursor.paragraph(Qt::AlignHCenter);
    cursor.write(test.TestName);
    cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, 0, 10);
    cursor.write(QStringLiteral("Вариантов: %1. Начальное число перемешивания: %2")
                     .arg(variants.size())
                     .arg(shuffleNumber));
    int number = 0;
    for (const PaperVariant &variant : variants) {
        cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, 0, 10);
        cursor.write(variantCaption(++number), PaperCursor::Look::Bold);
        cursor.paragraph();
        cursor.write(keyEntries(test, variant));
    }
    writeScale(cursor, test);
}
