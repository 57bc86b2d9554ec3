/*
 * Turns the text of a printed test back into variants, questions and keys that a test can compare.
 * Each page is first classified by its heading line, and that decides where its remaining lines
 * go: question pages are parsed at once into their variant, while key pages are pooled and parsed
 * together after the last page. Answer sheets and pages without a recognised heading leave just
 * their entry in the page list.
 */
#include "tests/paper/paperreading.h"

#include <QRegularExpression>

namespace {

ReadPage readHead(const QString &line)
{
    // The two-space gaps and the end anchor keep ordinary text from passing as a running line.
    // "Вариант №3   стр. 2 из 4" after a gap gives variant 3, page 2 of 4.
    static const QRegularExpression running(
        QStringLiteral("\\s{2,}(?:Вариант №(\\d+)|(Ключ для учителя))\\s{2,}стр\\. (\\d+) из "
                       "(\\d+)\\s*$"));
    static const QRegularExpression sheet(
        QStringLiteral("Бланк ответов · Вариант №(\\d+) · стр\\. (\\d+) из (\\d+)"));
    ReadPage page;
    // On a key page group 1 captures nothing, so its toInt() yields variant 0.
    if (const auto m = running.match(line); m.hasMatch())
        page = {m.captured(1).toInt(), !m.captured(2).isEmpty(), false, m.captured(3).toInt(),
                m.captured(4).toInt()};
    else if (const auto s = sheet.match(line); s.hasMatch())
        page = {s.captured(1).toInt(), false, true, s.captured(2).toInt(), s.captured(3).toInt()};
    return page;
}

void readQuestions(const QStringList &lines, int page, std::vector<ReadQuestion> &questions)
{
    static const QRegularExpression question(QStringLiteral("^(\\d+)\\.\\s+Вопрос (\\d+)$"));
    static const QRegularExpression answer(QStringLiteral("^([а-е])\\)\\s+Ответ (\\d+)\\.(\\d+)$"));
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (const auto q = question.match(text); q.hasMatch()) {
            questions.push_back({q.captured(1).toInt(), q.captured(2).toInt(), {}, {}, page, {}});
        } else if (const auto a = answer.match(text); a.hasMatch() && !questions.empty()) {
            // The list outlives the page, so answers carried over to the next page still join
            // their question, with their own page number.
            ReadQuestion &last = questions.back();
            last.answers[a.captured(1)] = {a.captured(2).toInt(), a.captured(3).toInt()};
            last.letters << a.captured(1);
            last.answerPages.push_back(page);
        }
    }
}

// The key's text after each "Вариант №N" line, up to the next.
std::vector<std::vector<QStringList>> readKeys(const QStringList &lines)
{
    static const QRegularExpression title(QStringLiteral("^Вариант №\\d+$"));
    static const QRegularExpression entry(QStringLiteral("(\\d+)\\) ((?:[а-е](?:, [а-е])*)|—)"));
    QStringList chunks;
    for (const QString &line : lines) {
        if (title.match(line.trimmed()).hasMatch())
            chunks << QString();
        else if (!chunks.isEmpty())
            chunks.last() += u' ' + line;
    }
    std::vector<std::vector<QStringList>> keys;
    for (const QString &chunk : chunks) {
        std::vector<QStringList> key;
        QRegularExpressionMatchIterator entries = entry.globalMatch(chunk.simplified());
        while (entries.hasNext()) {
            const QRegularExpressionMatch match = entries.next();
            // Positions must run 1, 2, 3; the first number out of step ends the key.
            if (match.captured(1).toInt() != int(key.size()) + 1)
                break; // the scale after the last variant
            key.push_back(match.captured(2) == QStringLiteral("—")
                              ? QStringList()
                              : match.captured(2).split(QStringLiteral(", ")));
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace

ReadPaper readPaper(const QStringList &pages)
{
    ReadPaper paper;
    QStringList keyLines;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList lines = pages[p].split(u'\n');
        while (!lines.isEmpty() && lines.front().trimmed().isEmpty())
            lines.removeFirst();
        // A running line comes first; a sheet's caption follows the test's name.
        ReadPage head;
        for (qsizetype l = 0; l < std::min<qsizetype>(lines.size(), 3) && head.page == 0; ++l)
            head = readHead(lines[l]);
        paper.pages.push_back(head);
        if (!lines.isEmpty())
            lines.removeFirst();
        if (head.key) {
            keyLines += lines;
        } else if (head.variant > 0 && !head.sheet) {
            // Variant 3 arriving first makes three slots and fills index 2; a variant never met
            // before it stays empty.
            if (paper.variants.size() < std::size_t(head.variant))
                paper.variants.resize(std::size_t(head.variant));
            readQuestions(lines, int(p) + 1, paper.variants[std::size_t(head.variant) - 1]);
        }
    }
    paper.keys = readKeys(keyLines);
    return paper;
}
