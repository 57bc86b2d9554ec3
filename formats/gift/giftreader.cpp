/*
 * Cuts GIFT text into blocks at blank lines and makes of each a category, a draft question or a
 * listed reason. For a question block, parse takes off the title, finds the braces, reads the text
 * and then the answers, whose default format is the one the text turned out to have. Marks are
 * searched while the text is still escaped, and giftText resolves escapes only in pieces already
 * cut out. What each step finds goes to one collector, which has the last word on a draft.
 */
#include "formats/gift/giftreader.h"

#include "formats/common/foreigntext.h"
#include "formats/common/questioncollector.h"
#include "formats/gift/giftescape.h"
#include "formats/gift/gifttext.h"

#include <QRegularExpression>

#include <optional>

namespace {

// A question as the file holds it: the lines from one blank line to the next, comments left out.
struct Block
{
    // 0 until the block gets its first line; nextBlock tells an empty block by it.
    qint64 line = 0;
    QString text;
};

// Travels in an optional, where empty means success; parse adds the block's line when it passes
// the reason on.
struct Rejection
{
    QString reason;
};

// Serves one block: the weights and the single-answer flag gather over its answers and are not
// reset. Block and collector are held by reference and must outlive the parser.
class GiftQuestionParser
{
public:
    GiftQuestionParser(const Block &block, QuestionCollector &collector)
        : m_block(block), m_collector(collector)
    {
    }

    void parse();

private:
    std::optional<Rejection> parseAnswers(QStringView inner, DraftQuestion &draft);
    std::optional<Rejection> parseAnswer(QStringView raw, DraftQuestion &draft);
    void keepFullCredit(DraftQuestion &draft);
    static QString kindOfBlock(QStringView inner);

    const Block &m_block;
    QuestionCollector &m_collector;
    GiftTextFormat m_format = GiftTextFormat::Moodle;
    // Parallel to the draft's kept answers, as keepFullCredit uses one index for both; answers
    // that are only counted get no weight, and a true/false block leaves the list empty.
    QList<double> m_weights;
    bool m_singleAnswer = false;
};

QStringView cutFeedback(QStringView text, QuestionCollector &collector)
{
    // An escaped "\#" belongs to the answer and does not start feedback.
    const qsizetype hash = findUnescaped(text, u"#");
    if (hash < 0)
        return text;
    collector.noteFeedbackDropped();
    return text.first(hash);
}

void GiftQuestionParser::parse()
{
    QStringView rest(m_block.text);
    if (rest.startsWith(u"::")) {
        // The search starts at 2 to step over the opening "::", which would otherwise be found as
        // its own end.
        const qsizetype end = findUnescaped(rest, u"::", 2);
        if (end < 0) {
            m_collector.reject(m_block.line, QStringLiteral("название начинается с «::», но не "
                                                            "закрыто вторым «::»"));
            return;
        }
        rest = rest.sliced(end + 2);
    }
    const qsizetype open = findUnescaped(rest, u"{");
    // In a well-formed block this finds the closing brace itself, so it is an error only when it
    // stands before the "{" or there is no "{". "a } b {=c}" has it at 2 and "{" at 6, and is
    // rejected.
    const qsizetype stray = findUnescaped(rest, u"}");
    if (open < 0 && stray < 0) {
        m_collector.reject(m_block.line,
                           QStringLiteral("нет блока ответов в фигурных скобках «{…}»"));
        return;
    }
    const qsizetype close = open < 0 ? -1 : findUnescaped(rest, u"}", open + 1);
    if (open < 0 || (stray >= 0 && stray < open)) {
        m_collector.reject(m_block.line, QStringLiteral("скобка «}» без открывающей «{»"));
        return;
    }
    if (close < 0) {
        m_collector.reject(m_block.line, QStringLiteral("скобка «{» без закрывающей «}»"));
        return;
    }
    // Text after the block makes a missing-word question: Moodle shows a gap where the block was.
    const QStringView after = rest.sliced(close + 1);
    // "The sky is {=blue ~red} today." becomes "The sky is _____ today."; with only spaces after
    // the block no gap is added.
    const QString gap = after.trimmed().isEmpty() ? QString() : QStringLiteral("_____");
    QString written = rest.first(open).toString();
    written += gap;
    written += after;
    const GiftText text = giftText(written, GiftTextFormat::Moodle);

    DraftQuestion draft;
    draft.line = m_block.line;
    draft.text = text.text;
    // Must be set before parseAnswers, which reads unmarked answers in this format.
    m_format = text.format;
    if (!text.imageSources.isEmpty()) {
        m_collector.note(QStringLiteral("Вопрос на строке %1: картинка «%2» — только ссылка, "
                                        "самой картинки в GIFT нет; вопрос взят без неё")
                             .arg(m_block.line)
                             .arg(text.imageSources.front()));
    }
    if (const auto rejection = parseAnswers(rest.sliced(open + 1, close - open - 1), draft)) {
        m_collector.reject(m_block.line, rejection->reason);
        return;
    }
    // Runs only once all answers are read, since an "=" may come after the part credits it
    // affects.
    keepFullCredit(draft);
    m_collector.take(draft);
}

// Names the type for the rejection message. Expects a trimmed block without an unescaped "~"; the
// order of the tests decides, and whatever fits none of them is called a short answer.
QString GiftQuestionParser::kindOfBlock(QStringView inner)
{
    if (inner.isEmpty())
        return QStringLiteral("эссе");
    if (inner.startsWith(u'#'))
        return QStringLiteral("числовой ответ");
    if (findUnescaped(inner, u"->") >= 0)
        return QStringLiteral("на соответствие");
    return QStringLiteral("короткий ответ");
}

std::optional<Rejection> GiftQuestionParser::parseAnswers(QStringView inner, DraftQuestion &draft)
{
    // Cut before anything else is looked for, because general feedback may itself contain "~" or
    // "=" and would be split into answers.
    const qsizetype general = findUnescaped(inner, u"####");
    if (general >= 0) {
        m_collector.noteFeedbackDropped();
        inner = inner.first(general);
    }
    inner = inner.trimmed();

    // Moodle takes only the capital forms as true/false; "{t}" is a short answer there.
    static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#|$)"));
    const auto tf = trueFalse.match(inner);
    if (tf.hasMatch()) {
        // Called only for its note about dropped feedback; the match already holds the answer.
        cutFeedback(inner, m_collector);
        const bool isTrue = tf.capturedView(1).startsWith(u'T');
        draft.answers = {QStringLiteral("Верно"), QStringLiteral("Неверно")};
        draft.correct = {isTrue, !isTrue};
        return std::nullopt;
    }
    // At least one "~" makes a choice: "{=Paris =Lyon}" lists accepted short answers and is
    // refused here.
    if (findUnescaped(inner, u"~") < 0) {
        return Rejection{QStringLiteral("вопрос типа «%1», а взять можно только вопрос с "
                                        "выбором ответа")
                             .arg(kindOfBlock(inner))};
    }

    // Position of the mark that opened the current answer, -1 before the first. An answer is
    // closed by the next mark or by the step at i == size: "=a~b" gives "=a" at i = 2 and "~b" at
    // i = 4.
    qsizetype start = -1;
    for (qsizetype i = 0; i <= inner.size(); ++i) {
        const bool end = i == inner.size();
        if (!end && inner[i] == u'\\') {
            ++i;
            continue;
        }
        if (!end && inner[i] != u'~' && inner[i] != u'=')
            continue;
        if (start < 0 && !inner.first(i).trimmed().isEmpty())
            return Rejection{QStringLiteral("в блоке ответов текст перед первым «~» или «=»")};
        // Answers past the most a question holds are only counted: the block may hold millions.
        if (start >= 0 && draft.answersFull()) {
            ++draft.answersPast;
        } else if (start >= 0) {
            if (const auto rejection = parseAnswer(inner.sliced(start, i - start), draft))
                return rejection;
        }
        start = i;
    }
    return std::nullopt;
}

std::optional<Rejection> GiftQuestionParser::parseAnswer(QStringView raw, DraftQuestion &draft)
{
    static const QRegularExpression weightShape(QStringLiteral(R"(^-?[0-9]{1,3}(\.[0-9]+)?$)"));
    // The slice begins with its mark, so it is never empty here.
    const bool equals = raw.front() == u'=';
    QStringView body = raw.sliced(1);
    // Used when no weight is written; a written one replaces it for either mark.
    double weight = equals ? 100.0 : 0.0;
    if (body.startsWith(u'%')) {
        const qsizetype close = body.indexOf(u'%', 1);
        // For "%50%half" the second "%" is at 3, so the weight is "50" and the answer "half".
        // Without a second "%" the rest of the answer is quoted in the message, hence its cut to
        // 20 characters.
        const QStringView written = close < 0 ? body.sliced(1) : body.sliced(1, close - 1);
        if (close < 0 || !weightShape.match(written).hasMatch()) {
            return Rejection{
                QStringLiteral("вес «%1» не число").arg(written.left(20).trimmed().toString())};
        }
        weight = written.toDouble();
        body = body.sliced(close + 1);
    }
    m_singleAnswer = m_singleAnswer || equals;
    // Feedback is cut before giftText resolves escapes, or an escaped "#" would end the answer.
    // Any positive weight counts as correct for now; keepFullCredit may narrow that.
    draft.addAnswer(giftText(cutFeedback(body, m_collector), m_format).text, weight > 0);
    m_weights.append(weight);
    return std::nullopt;
}

// A block with an "=" answer is single-answer in Moodle: only full credit is the right answer
// there, and the part credits of the others have no place in a test.
void GiftQuestionParser::keepFullCredit(DraftQuestion &draft)
{
    if (!m_singleAnswer)
        return;
    constexpr double FullCredit = 100.0 - 0.001;
    bool partial = false;
    // With an "=" present, weights 100, 50 and 0 leave only the first correct and bring the note.
    // Without one, 50, 50 and -100 keep both halves correct.
    for (qsizetype k = 0; k < m_weights.size(); ++k) {
        partial = partial || (m_weights[k] > 0 && m_weights[k] < FullCredit);
        draft.correct[k] = m_weights[k] >= FullCredit;
    }
    if (partial)
        m_collector.notePartialCreditDropped(m_block.line);
}

// Gives the file's blocks one at a time, or false after the last.
bool nextBlock(TextLines &lines, Block &block)
{
    // The caller passes the same Block each time, so the previous one is cleared first.
    block = {};
    for (QStringView line; lines.next(line);) {
        const QStringView trimmed = line.trimmed();
        // A comment line is skipped without ending the block around it.
        if (trimmed.startsWith(u"//"))
            continue;
        if (trimmed.isEmpty()) {
            // Blank lines before a block are passed over; only one after its first line ends it.
            if (block.line > 0)
                return true;
            continue;
        }
        if (block.line == 0)
            block.line = lines.number();
        else
            block.text += u'\n';
        block.text += line;
    }
    // The last block may end with the text instead of a blank line.
    return block.line > 0;
}

} // namespace

ImportResult readGift(const QString &text)
{
    QuestionCollector collector;
    TextLines lines(text);
    for (Block block; nextBlock(lines, block);) {
        const QStringView trimmed = QStringView(block.text).trimmed();
        if (trimmed.startsWith(u"$CATEGORY:")) {
            collector.setCategory(trimmed.sliced(10).trimmed().toString());
            continue;
        }
        // Counted before parsing, so rejected questions also use up the file's limit, while
        // category blocks do not.
        collector.startQuestion();
        GiftQuestionParser(block, collector).parse();
    }
    return collector.finish();
}
