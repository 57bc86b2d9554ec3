#include "paper/titleblock.h"

namespace {

const QString Blank = QStringLiteral("______________________");

void fillInLine(PaperCursor &cursor, const QString &first, const QString &second)
{
    cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, 0, 8);
    cursor.write(first + QStringLiteral(": ") + Blank + QStringLiteral("    ") + second +
                 QStringLiteral(": ") + Blank);
}

} // namespace

QString variantCaption(int variant)
{
    return QStringLiteral("Вариант №%1").arg(variant);
}

void writeTitleBlock(PaperCursor &cursor, const TTest &test, int variant, PaperCursor::Start start)
{
    cursor.heading(test.TestName, start);
    if (!test.TestDisc.isEmpty()) {
        cursor.paragraph(Qt::AlignHCenter);
        cursor.write(test.TestDisc);
    }
    cursor.paragraph(Qt::AlignHCenter, PaperCursor::Start::SamePage, 0, 6);
    cursor.write(variantCaption(variant), PaperCursor::Look::Bold);
    fillInLine(cursor, QStringLiteral("Фамилия"), QStringLiteral("Имя"));
    fillInLine(cursor, QStringLiteral("Класс"), QStringLiteral("Дата"));
}
