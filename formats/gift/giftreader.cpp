#include "formats/gift/giftreader.h"

#include "formats/common/foreigntext.h"
#include "formats/common/questioncollector.h"
#include "formats/gift/giftescape.h"

#include <QRegularExpression>

#include <optional>

namespace {

// A question as the file holds it: the lines from one blank line to the next, comments left out.
struct Block
{
    qint64 line = 0;
    QString text;
};

struct Rejection
{
    QString reason;
};

class GiftQuestionParser
{
public:
    GiftQuestionParser(const Block &block, QuestionCollector &collector)
        : m_block(block), m_collector(collector)
    {
    }

    void parse();

private:
    QString questionText(QStringView raw) const;
    std::optional<Rejection> parseAnswers(QStringView inner, DraftQuestion &draft);
    std::optional<Rejection> parseAnswer(QStringView raw, DraftQuestion &draft);
    static QString kindOfBlock(QStringView inner);

    const Block &m_block;
    QuestionCollector &m_collector;
};

QStringView cutFeedback(QStringView text, QuestionCollector &collector)
{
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
        const qsizetype end = findUnescaped(rest, u"::", 2);
        if (end < 0) {
            m_collector.reject(m_block.line, QStringLiteral("название начинается с «::», но не "
                                                            "закрыто вторым «::»"));
            return;
        }
        rest = rest.sliced(end + 2);
    }
    const qsizetype open = findUnescaped(rest, u"{");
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
    if (!rest.sliced(close + 1).trimmed().isEmpty()) {
        m_collector.reject(m_block.line,
                           QStringLiteral("после блока ответов идёт текст: это вопрос с "
                                          "пропущенным словом, а не с выбором ответа"));
        return;
    }

    DraftQuestion draft;
    draft.line = m_block.line;
    draft.text = questionText(rest.first(open));
    if (const auto rejection = parseAnswers(rest.sliced(open + 1, close - open - 1), draft)) {
        m_collector.reject(m_block.line, rejection->reason);
        return;
    }
    m_collector.take(draft);
}

QString GiftQuestionParser::questionText(QStringView raw) const
{
    static const QRegularExpression formatMark(
        QStringLiteral(R"(^\s*\[(html|moodle|plain|markdown)\])"));
    QString text = unescapeGift(raw);
    text.remove(formatMark);
    return text.trimmed();
}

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
    const qsizetype general = findUnescaped(inner, u"####");
    if (general >= 0) {
        m_collector.noteFeedbackDropped();
        inner = inner.first(general);
    }
    inner = inner.trimmed();

    static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const auto tf = trueFalse.match(inner);
    if (tf.hasMatch()) {
        cutFeedback(inner, m_collector);
        const bool isTrue = tf.capturedView(1).startsWith(u't', Qt::CaseInsensitive);
        draft.answers = {QStringLiteral("Верно"), QStringLiteral("Неверно")};
        draft.correct = {isTrue, !isTrue};
        return std::nullopt;
    }
    if (findUnescaped(inner, u"~") < 0) {
        return Rejection{QStringLiteral("вопрос типа «%1», а взять можно только вопрос с "
                                        "выбором ответа")
                             .arg(kindOfBlock(inner))};
    }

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
        if (start >= 0) {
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
    const bool equals = raw.front() == u'=';
    QStringView body = raw.sliced(1);
    double weight = equals ? 100.0 : 0.0;
    if (body.startsWith(u'%')) {
        const qsizetype close = body.indexOf(u'%', 1);
        const QStringView written = close < 0 ? body.sliced(1) : body.sliced(1, close - 1);
        if (close < 0 || !weightShape.match(written).hasMatch()) {
            return Rejection{
                QStringLiteral("вес «%1» не число").arg(written.left(20).trimmed().toString())};
        }
        weight = written.toDouble();
        body = body.sliced(close + 1);
    }
    draft.answers.append(unescapeGift(cutFeedback(body, m_collector)).trimmed());
    draft.correct.append(weight > 0);
    return std::nullopt;
}

std::vector<Block> blocksOf(const QString &text)
{
    std::vector<Block> blocks;
    Block current;
    const std::vector<QStringView> lines = textLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const QStringView trimmed = lines[n].trimmed();
        if (trimmed.startsWith(u"//"))
            continue;
        if (trimmed.isEmpty()) {
            if (current.line > 0)
                blocks.push_back(std::exchange(current, Block{}));
            continue;
        }
        if (current.line == 0)
            current.line = qint64(n) + 1;
        else
            current.text += u'\n';
        current.text += lines[n];
    }
    if (current.line > 0)
        blocks.push_back(std::move(current));
    return blocks;
}

} // namespace

ImportResult readGift(const QString &text)
{
    QuestionCollector collector;
    for (const Block &block : blocksOf(text)) {
        const QStringView trimmed = QStringView(block.text).trimmed();
        if (trimmed.startsWith(u"$CATEGORY:")) {
            collector.setCategory(trimmed.sliced(10).trimmed().toString());
            continue;
        }
        GiftQuestionParser(block, collector).parse();
    }
    return collector.finish();
}
