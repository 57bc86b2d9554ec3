/*
 * Reads Aiken text in one pass, trying each trimmed line as an answer line, then as a choice, and
 * otherwise taking it as question text. One draft is open at a time, and a draft whose line is 0
 * means none is. An answer line ends the draft, which goes to the collector either as a question
 * or as a rejection with its reason. The draft and the letters of its choices are always cleared
 * together. Lines with Cyrillic look-alikes are counted on the way and reported in a single note
 * at the end.
 */
#include "formats/aiken/aikenreader.h"

#include "formats/common/foreigntext.h"
#include "formats/common/questioncollector.h"

namespace {

// Cyrillic capitals that teachers type for the Latin ones they look like.
QChar latinLookalike(QChar c)
{
    // The two strings pair up by position, so a letter added to one needs its twin at the same
    // place in the other.
    static constexpr char16_t cyrillic[] = u"АВСЕНКМОРТХ";
    static constexpr char latin[] = "ABCEHKMOPTX";
    // The bound leaves out the terminating zero: 11 letters make an array of 12, and i stops at
    // 10.
    for (std::size_t i = 0; i + 1 < std::size(cyrillic); ++i) {
        if (c == QChar(cyrillic[i]))
            return QChar(latin[i]);
    }
    return c;
}

// A letter of the Latin alphabet as the author meant it: the letter itself, or its Cyrillic
// twin with cyrillic set.
QChar latinLetter(QChar c, bool &cyrillic)
{
    const QChar latin = latinLookalike(c);
    cyrillic = latin != c;
    // Small letters give a null QChar, so "a)" is not a choice and "Answer:" is not an answer
    // line.
    return latin >= u'A' && latin <= u'Z' ? latin : QChar();
}

class AikenParser
{
public:
    explicit AikenParser(const QString &text) : m_lines(text) {}
    ImportResult parse();

private:
    void readLine(qint64 line, QStringView text);
    bool readChoice(qint64 line, QStringView text);
    bool readAnswer(qint64 line, QStringView text);
    void closeWithout(const QString &reason);
    void noteCyrillic(qint64 line);

    TextLines m_lines;
    QuestionCollector m_collector;
    DraftQuestion m_draft;
    QList<QChar> m_letters; // of the answers kept in the draft
    qint64 m_firstCyrillicLine = 0;
    qint64 m_cyrillicLines = 0;
};

ImportResult AikenParser::parse()
{
    for (QStringView line; m_lines.next(line);)
        readLine(m_lines.number(), line.trimmed());
    // The text ended while a question was still waiting for its answer line.
    if (m_draft.line > 0)
        closeWithout(QStringLiteral("нет строки «ANSWER:» с буквой верного ответа"));
    if (m_cyrillicLines > 0) {
        m_collector.note(QStringLiteral("Кириллические буквы, похожие на латинские, в метках "
                                        "ответов и в «ANSWER» приняты как латинские (строк: %1, "
                                        "первая — %2)")
                             .arg(m_cyrillicLines)
                             .arg(m_firstCyrillicLine));
    }
    return m_collector.finish();
}

void AikenParser::readLine(qint64 line, QStringView text)
{
    if (text.isEmpty() || readAnswer(line, text) || readChoice(line, text))
        return;
    // Plain text after choices can only start a new question, so the open one is closed as lacking
    // its answer line. Before the first choice, such text continues the question on a new line.
    if (m_draft.line > 0 && m_draft.answerCount() > 0)
        closeWithout(QStringLiteral("нет строки «ANSWER:» с буквой верного ответа"));
    if (m_draft.line == 0) {
        m_collector.startQuestion();
        m_draft.line = line;
        m_draft.text = text.toString();
    } else {
        m_draft.text += u'\n';
        m_draft.text += text;
    }
}

// True means the line is used up, even when it was rejected; false lets readLine take it as
// question text.
bool AikenParser::readChoice(qint64 line, QStringView text)
{
    if (text.size() < 2 || (text[1] != u'.' && text[1] != u')'))
        return false;
    bool cyrillic = false;
    const QChar letter = latinLetter(text[0], cyrillic);
    if (letter.isNull())
        return false;
    if (m_draft.line == 0) {
        m_collector.reject(line, QStringLiteral("вариант ответа без текста вопроса перед ним"));
        return true;
    }
    if (cyrillic)
        noteCyrillic(line);
    // Which answer is correct is unknown until the answer line, hence false. The letter is kept
    // only if the answer was, so m_letters[k] stays the letter of answer k.
    if (m_draft.addAnswer(text.sliced(2).trimmed().toString(), false))
        m_letters.append(letter);
    return true;
}

bool AikenParser::readAnswer(qint64 line, QStringView text)
{
    static constexpr QStringView keyword = u"ANSWER:";
    if (text.size() < keyword.size())
        return false;
    bool anyCyrillic = false;
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        bool cyrillic = false;
        // The colon is compared as it is, since latinLetter would turn it into a null QChar.
        const QChar c = text[i] == u':' ? text[i] : latinLetter(text[i], cyrillic);
        if (c != keyword[i])
            return false;
        anyCyrillic = anyCyrillic || cyrillic;
    }
    const QStringView rest = text.sliced(keyword.size()).trimmed();
    bool cyrillic = false;
    // Exactly one letter is accepted: "ANSWER: B" gives B, while "B." or "A, C" leaves letter null
    // and the question is rejected below.
    const QChar letter = rest.size() == 1 ? latinLetter(rest[0], cyrillic) : QChar();
    if (anyCyrillic || cyrillic)
        noteCyrillic(line);
    if (m_draft.line == 0) {
        m_collector.reject(line, QStringLiteral("строка «ANSWER:» без вопроса перед ней"));
        return true;
    }
    if (letter.isNull()) {
        closeWithout(QStringLiteral("после «ANSWER:» должна стоять одна латинская буква, а стоит "
                                    "«%1»")
                         .arg(rest.left(20).toString()));
        return true;
    }
    // With choices A, B, C and "ANSWER: B" the marks become false, true, false.
    for (qsizetype k = 0; k < m_letters.size(); ++k)
        m_draft.correct[k] = m_letters[k] == letter;
    // Too many answers is the collector's reason, whichever letter is named.
    if (!m_draft.correct.contains(true) && m_draft.answers.size() >= 2 &&
        m_draft.answersPast == 0) {
        closeWithout(QStringLiteral("в «ANSWER:» буква «%1», а такого варианта нет").arg(letter));
        return true;
    }
    m_collector.take(m_draft);
    m_draft = {};
    m_letters.clear();
    return true;
}

void AikenParser::closeWithout(const QString &reason)
{
    // Rejected under the line where the question began, so this must precede the reset, which sets
    // that line to 0.
    m_collector.reject(m_draft.line, reason);
    m_draft = {};
    m_letters.clear();
}

void AikenParser::noteCyrillic(qint64 line)
{
    // Counts lines, not letters: callers report a line once however many look-alikes it holds.
    if (m_cyrillicLines++ == 0)
        m_firstCyrillicLine = line;
}

} // namespace

ImportResult readAiken(const QString &text)
{
    return AikenParser(text).parse();
}
