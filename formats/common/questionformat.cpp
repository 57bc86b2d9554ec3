#include "formats/common/questionformat.h"

#include "formats/common/foreigntext.h"

#include <QFileInfo>

namespace {

bool startsNumbered(QStringView line)
{
    qsizetype digits = 0;
    while (digits < line.size() && line[digits].isDigit())
        ++digits;
    return digits > 0 && digits < line.size() && (line[digits] == u'.' || line[digits] == u')');
}

QuestionFormat formatOfText(QStringView text)
{
    bool aikenAnswer = false;
    bool braces = false;
    QStringView first;
    for (const QStringView raw : textLines(text)) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u"//"))
            continue;
        if (first.isNull())
            first = line;
        aikenAnswer = aikenAnswer || line.startsWith(u"ANSWER:");
        braces = braces || line.contains(u'{');
    }
    if (first.startsWith(u'<'))
        return QuestionFormat::MoodleXml;
    if (first.startsWith(u"::") || first.startsWith(u"$CATEGORY:"))
        return QuestionFormat::Gift;
    if (startsNumbered(first))
        return QuestionFormat::Numbered;
    if (braces)
        return QuestionFormat::Gift;
    return aikenAnswer ? QuestionFormat::Aiken : QuestionFormat::Numbered;
}

} // namespace

QuestionFormat detectQuestionFormat(const QString &fileName, QStringView text)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("xml"))
        return QuestionFormat::MoodleXml;
    if (suffix == QLatin1String("gift"))
        return QuestionFormat::Gift;
    return formatOfText(text);
}

QString formatName(QuestionFormat format)
{
    switch (format) {
    case QuestionFormat::Gift:
        return QStringLiteral("GIFT");
    case QuestionFormat::Aiken:
        return QStringLiteral("Aiken");
    case QuestionFormat::MoodleXml:
        return QStringLiteral("Moodle XML");
    case QuestionFormat::Numbered:
        break;
    }
    return QStringLiteral("нумерованный текст");
}
