/*
 * Reads a plain-text test of numbered questions with lettered answers in one pass over its lines,
 * then settles the keys. Questions are held back until the end, because the answers block may
 * follow all of them. Key letters are only gathered while reading; takeAll turns them into correct
 * answers and hands the drafts to the collector. takeTrailingKey must run before it, as it removes
 * entries that were really key lines.
 */
#include "formats/numbered/numberedreader.h"

#include "formats/common/foreigntext.h"
#include "formats/common/questioncollector.h"

#include <QRegularExpression>

#include <map>

namespace {

// Answer letters: Latin a to f or Cyrillic а to е, either case; their place in their alphabet
// numbers the answer when the question's own letters do not name it.
int alphabetPlace(QChar c)
{
    // Gives 0 to 5, so "C" and "В" are both 2; anything else is -1.
    const QChar lower = c.toLower();
    if (lower >= u'a' && lower <= u'f')
        return lower.unicode() - u'a';
    if (lower >= u'а' && lower <= u'е')
        return lower.unicode() - u'а';
    return -1;
}

// letters runs parallel to the draft's answers: the letter at an index names the answer at that
// index.
struct Question
{
    DraftQuestion draft;
    QString number;          // as written, for the answers block
    QList<QChar> letters;    // each answer's letter, lower case
    QList<QChar> keyLetters; // from "Ответ:" or the answers block
};

class NumberedParser
{
public:
    explicit NumberedParser(const QString &text) : m_lines(text) {}
    ImportResult parse();

private:
    void readLine(qint64 line, QStringView text);
    bool readQuestion(qint64 line, QStringView text);
    bool readAnswer(QStringView text);
    bool readKeyLine(qint64 line, QStringView text);
    void readKeyBlockLine(qint64 line, QStringView text);
    void takeTrailingKey();
    void takeAll();
    void skipLine(qint64 line, QStringView text);

    TextLines m_lines;
    QuestionCollector m_collector;
    std::vector<Question> m_questions;
    // Holds the index of the first question with each number. Indexes stay valid while the vector
    // grows, where pointers would not.
    std::map<QString, std::size_t> m_byNumber;
    bool m_inKeyBlock = false;
};

// Whether text may start with one of the words of a key line or a key block's header ("ответ",
// "answer", "ключ"): their regular expressions cost more than all else a line takes.
bool mayStartKey(QStringView text)
{
    if (text.isEmpty())
        return false;
    // Both cases are listed because the expressions ignore case. A new key word with another first
    // letter needs its own case here, or its expression is not tried.
    switch (text[0].unicode()) {
    case u'о':
    case u'О':
    case u'a':
    case u'A':
    case u'к':
    case u'К':
        return true;
    default:
        return false;
    }
}

// All or nothing: "а, В" gives two lower-case letters, while one foreign character, as in "верно",
// empties the result. Callers take an empty list to mean the text is no key.
QList<QChar> lettersIn(QStringView text)
{
    QList<QChar> letters;
    for (const QChar c : text) {
        if (alphabetPlace(c) >= 0)
            letters.append(c.toLower());
        else if (!c.isSpace() && c != u',' && c != u';')
            return {};
    }
    return letters;
}

ImportResult NumberedParser::parse()
{
    for (QStringView line; m_lines.next(line);)
        readLine(m_lines.number(), line.trimmed());
    takeTrailingKey();
    takeAll();
    return m_collector.finish();
}

void NumberedParser::readLine(qint64 line, QStringView text)
{
    // The key may start on the header's own line: "Ответы: 1-а, 2-б".
    static const QRegularExpression keyHeader(
        QStringLiteral(R"(^(ответы|answers|ключ)\s*:?\s*(\d.*)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (text.isEmpty())
        return;
    // Nothing resets this flag, so from the header to the end of the file each non-empty line is
    // read as key entries.
    if (m_inKeyBlock) {
        readKeyBlockLine(line, text);
        return;
    }
    if (mayStartKey(text)) {
        if (const auto header = keyHeader.match(text); header.hasMatch()) {
            m_inKeyBlock = true;
            if (header.hasCaptured(2))
                readKeyBlockLine(line, header.capturedView(2));
            return;
        }
    }
    // A line none of these three claims is a continuation: of the question's text before its first
    // answer, joined by a line break, and of the last answer after that, joined by a space.
    if (readKeyLine(line, text) || readQuestion(line, text) || readAnswer(text))
        return;
    if (m_questions.empty()) {
        skipLine(line, text);
        return;
    }
    Question &q = m_questions.back();
    QString &continued = q.draft.answers.isEmpty() ? q.draft.text : q.draft.answers.back();
    continued += q.draft.answers.isEmpty() ? u'\n' : u' ';
    continued += text;
}

bool NumberedParser::readQuestion(qint64 line, QStringView text)
{
    qsizetype digits = 0;
    // The limit of six digits matches the numbers the key block can name. In "1234567." the
    // seventh digit stands where the point should be, so the line is not a question.
    while (digits < text.size() && digits < 6 && text[digits].isDigit())
        ++digits;
    if (digits == 0 || digits == text.size() || (text[digits] != u'.' && text[digits] != u')'))
        return false;
    m_collector.startQuestion();
    Question q;
    q.draft.line = line;
    q.draft.text = text.sliced(digits + 1).trimmed().toString();
    q.number = text.first(digits).toString();
    // Must precede push_back, since the size is then the new question's index. emplace keeps the
    // earlier entry when a number repeats, so a key goes to the first bearer.
    m_byNumber.emplace(q.number, m_questions.size());
    m_questions.push_back(std::move(q));
    return true;
}

bool NumberedParser::readAnswer(QStringView text)
{
    // In "* б) текст" the mark makes the answer correct and the space after it is dropped, leaving
    // "б" as the letter.
    const bool marked = text.startsWith(u'*') || text.startsWith(u'+');
    const QStringView rest = marked ? text.sliced(1).trimmed() : text;
    if (rest.size() < 2 || alphabetPlace(rest[0]) < 0 || (rest[1] != u'.' && rest[1] != u')'))
        return false;
    if (m_questions.empty())
        return false;
    Question &q = m_questions.back();
    // The letter is stored only when the draft accepts the answer; otherwise the two lists would
    // drift apart and keys would hit the wrong answers.
    if (q.draft.addAnswer(rest.sliced(2).trimmed().toString(), marked))
        q.letters.append(rest[0].toLower());
    return true;
}

bool NumberedParser::readKeyLine(qint64 line, QStringView text)
{
    static const QRegularExpression keyLine(QStringLiteral(R"(^(ответ|answer)\s*:\s*(.*)$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!mayStartKey(text))
        return false;
    const auto match = keyLine.match(text);
    if (!match.hasMatch())
        return false;
    const QList<QChar> letters = lettersIn(match.capturedView(2));
    if (m_questions.empty() || letters.isEmpty()) {
        skipLine(line, text);
        // True even though the key is unusable: the line is recognised and noted, and must not be
        // glued to the text before it.
        return true;
    }
    m_questions.back().keyLetters += letters;
    return true;
}

// A key line holds one or more entries, "1. б", "3-а,в" or "1 — а", the dash of any length.
void NumberedParser::readKeyBlockLine(qint64 line, QStringView text)
{
    // The letters run up to the next digit, so "1-а,в 2-б" splits into 1 with "а" and "в", and 2
    // with "б".
    static const QRegularExpression entry(
        QStringLiteral(R"((\d{1,6})\s*[.)\-\x{2010}-\x{2015}:]?\s*([^\d]+))"));
    std::vector<std::pair<QString, QList<QChar>>> entries;
    qsizetype covered = 0;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QList<QChar> letters = lettersIn(match.capturedView(2));
        // Entries must follow each other without a gap and each must hold letters. The first
        // failure leaves covered short of the line's end, and the whole line is skipped rather
        // than applied in part.
        if (match.capturedStart() != covered || letters.isEmpty())
            break;
        covered = match.capturedEnd();
        entries.emplace_back(match.captured(1), letters);
    }
    if (entries.empty() || covered != text.size()) {
        skipLine(line, text);
        return;
    }
    for (const auto &[number, letters] : entries) {
        // Numbers are compared as text, so "01" does not find question "1".
        const auto found = m_byNumber.find(number);
        if (found == m_byNumber.end()) {
            m_collector.note(
                QStringLiteral("Строка %1: в ответах назван вопрос %2, которого в файле нет")
                    .arg(line)
                    .arg(number));
            continue;
        }
        m_questions[found->second].keyLetters += letters;
    }
}

void NumberedParser::skipLine(qint64 line, QStringView text)
{
    m_collector.note(QStringLiteral("Строка %1 не понята и пропущена: «%2»")
                         .arg(line)
                         .arg(text.left(60).toString()));
}

// A key block without its header reads as questions "1. б" with no answers after the last real
// one; when every such line names an earlier question, they are the key.
void NumberedParser::takeTrailingKey()
{
    // Walks back over the questions that have no answers and whose text is just letters. With
    // questions 1 and 2 followed by "1. б" and "2. а", first stops at 2.
    std::size_t first = m_questions.size();
    while (first > 0 && m_questions[first - 1].draft.answers.isEmpty() &&
           !lettersIn(m_questions[first - 1].draft.text).isEmpty())
        --first;
    if (first == 0 || first == m_questions.size())
        return;
    std::vector<std::size_t> named;
    for (std::size_t i = first; i < m_questions.size(); ++i) {
        const auto found = m_byNumber.find(m_questions[i].number);
        // The number must belong to a question before the run. One line that fails leaves all of
        // them as questions, which is why nothing is changed until this loop is over.
        if (found == m_byNumber.end() || found->second >= first)
            return;
        named.push_back(found->second);
    }
    for (std::size_t i = first; i < m_questions.size(); ++i)
        m_questions[named[i - first]].keyLetters += lettersIn(m_questions[i].draft.text);
    // Drops the key lines from the questions. The map needs no repair, as each of their numbers
    // points to an earlier question.
    m_questions.resize(first);
}

void NumberedParser::takeAll()
{
    for (Question &q : m_questions) {
        QString missing;
        for (const QChar key : std::as_const(q.keyLetters)) {
            // The question's own letter comes first, then the place in the alphabet: for answers
            // a, b, c the key "в" is not among the letters, but its place 2 selects the third
            // answer.
            qsizetype k = q.letters.indexOf(key);
            if (k < 0)
                k = alphabetPlace(key) < q.letters.size() ? alphabetPlace(key) : -1;
            if (k < 0)
                missing = key;
            else
                q.draft.correct[k] = true;
        }
        // Only a question with a fitting number of answers is rejected for its key; otherwise the
        // draft goes on to the collector, which has its own rule on the count.
        if (!missing.isEmpty() && q.draft.answerCount() >= 2 &&
            q.draft.answerCount() <= MaxAnswers) {
            m_collector.reject(
                q.draft.line,
                QStringLiteral("верный ответ «%1», а такого варианта нет").arg(missing));
            continue;
        }
        m_collector.take(q.draft);
    }
}

} // namespace

ImportResult readNumbered(const QString &text)
{
    return NumberedParser(text).parse();
}
