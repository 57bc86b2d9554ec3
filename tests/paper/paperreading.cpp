#include "tests/paper/paperreading.h"

#include <QRegularExpression>

namespace {

const QString KeyHeading = QStringLiteral("Ключ для учителя");
const QRegularExpression VariantTitle(QStringLiteral("^Вариант №(\\d+)$"),
                                      QRegularExpression::MultilineOption);

// Page numbers stand alone on their line and would split an entry that runs over a page.
QString withoutPageNumbers(const QStringList &pages)
{
    static const QRegularExpression pageNumber(QStringLiteral("^\\s*\\d+\\s*$"));
    QStringList lines;
    for (const QString &page : pages) {
        for (const QString &line : page.split(u'\n')) {
            if (!pageNumber.match(line).hasMatch())
                lines << line;
        }
    }
    return lines.join(u'\n');
}

// The text after each variant title, up to the next title.
QStringList variantChunks(const QString &text)
{
    QStringList chunks;
    QRegularExpressionMatchIterator titles = VariantTitle.globalMatch(text);
    qsizetype start = -1;
    while (titles.hasNext()) {
        const QRegularExpressionMatch title = titles.next();
        if (start >= 0)
            chunks << text.mid(start, title.capturedStart() - start);
        start = title.capturedEnd();
    }
    if (start >= 0)
        chunks << text.mid(start);
    return chunks;
}

std::vector<ReadQuestion> readQuestions(const QString &chunk)
{
    static const QRegularExpression question(QStringLiteral("^(\\d+)\\. Вопрос (\\d+)$"));
    static const QRegularExpression answer(QStringLiteral("^([а-е])\\) Ответ (\\d+)\\.(\\d+)$"));
    std::vector<ReadQuestion> questions;
    for (const QString &line : chunk.split(u'\n')) {
        if (const auto q = question.match(line); q.hasMatch()) {
            questions.push_back({q.captured(1).toInt(), q.captured(2).toInt(), {}, {}});
        } else if (const auto a = answer.match(line); a.hasMatch() && !questions.empty()) {
            questions.back().answers[a.captured(1)] = {a.captured(2).toInt(),
                                                       a.captured(3).toInt()};
            questions.back().letters << a.captured(1);
        }
    }
    return questions;
}

std::vector<QStringList> readKey(const QString &chunk)
{
    static const QRegularExpression entry(QStringLiteral("(\\d+)\\) ((?:[а-е](?:, [а-е])*)|—)"));
    const QString flowing = chunk.simplified();
    std::vector<QStringList> key;
    QRegularExpressionMatchIterator entries = entry.globalMatch(flowing);
    while (entries.hasNext()) {
        const QRegularExpressionMatch match = entries.next();
        if (match.captured(1).toInt() != int(key.size()) + 1)
            break; // the scale after the last variant
        key.push_back(match.captured(2) == QStringLiteral("—")
                          ? QStringList()
                          : match.captured(2).split(QStringLiteral(", ")));
    }
    return key;
}

} // namespace

ReadPaper readPaper(const QStringList &pages)
{
    const QString text = withoutPageNumbers(pages);
    const qsizetype keyStart = text.indexOf(KeyHeading);
    ReadPaper paper;
    // An answer sheet repeats its variant's title and holds no question.
    for (const QString &chunk : variantChunks(keyStart < 0 ? text : text.left(keyStart))) {
        if (std::vector<ReadQuestion> questions = readQuestions(chunk); !questions.empty())
            paper.variants.push_back(std::move(questions));
    }
    if (keyStart >= 0) {
        for (const QString &chunk : variantChunks(text.mid(keyStart)))
            paper.keys.push_back(readKey(chunk));
    }
    return paper;
}
