/*
 * Reads the class list into a map keyed by student number, splitting each line on its own
 * separator and stopping at the first bad line with an error that names it.
 */
#include "scan/classlist.h"

#include "model/apperror.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QChar separatorOf(const QString &line)
{
    // The order matters: a line holding both a semicolon and a comma is split at the semicolon, so
    // the comma stays in its field.
    for (const QChar candidate : {u';', u'\t', u','}) {
        if (line.contains(candidate))
            return candidate;
    }
    return u';';
}

} // namespace

ClassList readClassList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(AppError::Kind::CannotOpen,
                       Messages::cannotOpenFile(path, file.errorString()));
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark left here would make the first number unreadable, and that student would
    // be skipped as a heading.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    ClassList list;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blank lines still advance i, so reported line numbers match the file.
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList fields = lines[i].split(separatorOf(lines[i]));
        bool isNumber = false;
        const int number = fields[0].trimmed().toInt(&isNumber);
        if (!isNumber && list.empty() && i == 0)
            continue;
        if (!isNumber || number < 1 || number > 99 || fields.size() < 2 ||
            fields[1].trimmed().isEmpty() || list.count(number))
            throw AppError(
                AppError::Kind::BadFormat,
                Messages::cannotOpenFile(
                    path,
                    QStringLiteral("строка %1: нужно «номер;фамилия;имя;класс» с номером от 1 до "
                                   "99, без повторов")
                        .arg(i + 1)));
        // Name and class may be absent: value() gives an empty string past the end.
        list[number] = {fields[1].trimmed(), fields.value(2).trimmed(), fields.value(3).trimmed()};
    }
    return list;
}
