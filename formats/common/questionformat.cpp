#include "formats/common/questionformat.h"

#include "formats/common/foreigntext.h"

#include <QFileInfo>

namespace {

// "12." and "12)" pass, and so does "3.5 m"; that does little harm, as Evidence counts it only if
// a lettered answer follows.
bool startsNumbered(QStringView line)
{
    qsizetype digits = 0;
    while (digits < line.size() && line[digits].isDigit())
        ++digits;
    return digits > 0 && digits < line.size() && (line[digits] == u'.' || line[digits] == u')');
}

bool isNumberedAnswer(QStringView line)
{
    // A mark for the correct answer may stand before the letter: "* b) text" is tested as "b)
    // text". The length is checked after this, since a lone "*" leaves nothing.
    if (line.startsWith(u'*') || line.startsWith(u'+'))
        line = line.sliced(1).trimmed();
    if (line.size() < 2 || (line[1] != u'.' && line[1] != u')'))
        return false;
    const QChar letter = line[0].toLower();
    // Six letters in either alphabet, Latin a to f or Cyrillic а to е.
    return (letter >= u'a' && letter <= u'f') || (letter >= u'а' && letter <= u'е');
}

bool isAikenAnswer(QStringView line)
{
    if (!line.startsWith(u"ANSWER:"))
        return false;
    // 7 is the length of "ANSWER:". "ANSWER: B" leaves one letter and counts; "ANSWER: A, C" does
    // not.
    const QStringView letter = line.sliced(7).trimmed();
    return letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'Z';
}

// What a GIFT answer block holds: answers after "~" or "=", a number after "#", or true/false.
// An empty "{}" is as likely a brace in a question of another format.
bool looksLikeAnswers(QStringView inner)
{
    inner = inner.trimmed();
    return inner.contains(u'~') || inner.contains(u'=') || inner.startsWith(u'#') ||
           inner == u"T" || inner == u"F" || inner == u"TRUE" || inner == u"FALSE";
}

// How many questions each text format would find, counted in one pass: Aiken's "ANSWER:" lines,
// numbered questions followed by a lettered answer, and blank-line blocks with an answer block.
class Evidence
{
public:
    void addLine(QStringView line)
    {
        // An empty line ends the block: an unclosed brace is dropped, and the next block may count
        // for GIFT again.
        if (line.isEmpty()) {
            m_blockCounted = false;
            m_open = false;
            m_questionPending = false;
            return;
        }
        m_aiken += isAikenAnswer(line) ? 1 : 0;
        // Reads the flag left by the line before, so it must run ahead of the update below. After
        // "1. Столица?" the line "а) Москва" counts one and clears the flag, so "б) Тула" adds
        // nothing.
        m_numbered += m_questionPending && isNumberedAnswer(line) ? 1 : 0;
        m_questionPending = startsNumbered(line);
        scanBraces(line);
    }

    bool anyQuestion() const { return m_aiken > 0 || m_numbered > 0 || m_gift > 0; }

    QuestionFormat verdict() const
    {
        // Ties go to the format with the rarer sign: "ANSWER:" lines, then lettered answers.
        if (m_aiken > 0 && m_aiken >= m_numbered && m_aiken >= m_gift)
            return QuestionFormat::Aiken;
        if (m_numbered > 0 && m_numbered >= m_gift)
            return QuestionFormat::Numbered;
        // Text with no sign of any format is read as numbered.
        return m_gift > 0 ? QuestionFormat::Gift : QuestionFormat::Numbered;
    }

private:
    void scanBraces(QStringView line)
    {
        // Only the start of a brace block is kept for judging, so a brace left open cannot gather
        // the whole text.
        constexpr qsizetype EnoughToTell = 64;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // A backslash hides the next character, so "\{" opens nothing and "\}" closes nothing.
            if (c == u'\\') {
                ++i;
            } else if (!m_open && c == u'{') {
                m_open = true;
                m_inner.clear();
            } else if (m_open && c == u'}') {
                m_open = false;
                // One count per block however many brace pairs it has, to compare fairly with the
                // per-question counts of the others.
                if (!m_blockCounted && looksLikeAnswers(m_inner)) {
                    ++m_gift;
                    m_blockCounted = true;
                }
            } else if (m_open && m_inner.size() < EnoughToTell) {
                m_inner += c;
            }
        }
        // A block may run over several lines; the space stands for the line break between them.
        if (m_open && m_inner.size() < EnoughToTell)
            m_inner += u' ';
    }

    qint64 m_aiken = 0;
    qint64 m_numbered = 0;
    qint64 m_gift = 0;
    bool m_questionPending = false;
    bool m_open = false;
    bool m_blockCounted = false;
    QString m_inner;
};

QuestionFormat formatOfText(QStringView text)
{
    Evidence evidence;
    QStringView first;
    TextLines lines(text);
    for (QStringView raw; lines.next(raw);) {
        const QStringView line = raw.trimmed();
        if (line.startsWith(u"//"))
            continue;
        if (first.isNull() && !line.isEmpty())
            first = line;
        evidence.addLine(line);
    }
    // Other markup on the first line tells XML, and a GIFT title or category tells GIFT, only
    // when no format finds a question: an Aiken file may start with a question's "<b>" or "::".
    if (startsLikeXml(first) || (first.startsWith(u'<') && !evidence.anyQuestion()))
        return QuestionFormat::MoodleXml;
    const bool giftStart = first.startsWith(u"::") || first.startsWith(u"$CATEGORY:");
    if (giftStart && !evidence.anyQuestion())
        return QuestionFormat::Gift;
    return evidence.verdict();
}

} // namespace

bool startsLikeXml(QStringView firstLine)
{
    return firstLine.startsWith(u"<?xml") || firstLine.startsWith(u"<quiz") ||
           firstLine.startsWith(u"<!");
}

QuestionFormat detectQuestionFormat(const QString &fileName, QStringView text)
{
    if (const std::optional<QuestionFormat> named = formatOfFileName(fileName))
        return *named;
    return formatOfText(text);
}

std::optional<QuestionFormat> formatOfFileName(const QString &fileName)
{
    // Only the part after the last dot matters, in either case: quiz.v2.GIFT is GIFT, while
    // quiz.txt gives nothing and leaves the choice to the text.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("xml"))
        return QuestionFormat::MoodleXml;
    if (suffix == QLatin1String("gift"))
        return QuestionFormat::Gift;
    return std::nullopt;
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
