#include "formats/common/htmltext.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

// The named entities that Moodle's editors and word processors write; others stay as written.
const QHash<QStringView, char32_t> &namedEntities()
{
    // The keys are views of string literals, which live as long as the program. Lookup minds case,
    // as it must to tell "delta" from "Delta".
    static const QHash<QStringView, char32_t> entities{
        {u"amp", U'&'},      {u"lt", U'<'},       {u"gt", U'>'},     {u"quot", U'"'},
        {u"apos", U'\''},    {u"nbsp", U' '},     {u"laquo", U'«'},  {u"raquo", U'»'},
        {u"mdash", U'—'},    {u"ndash", U'–'},    {u"hellip", U'…'}, {u"minus", U'−'},
        {u"times", U'×'},    {u"divide", U'÷'},   {u"deg", U'°'},    {u"plusmn", U'±'},
        {u"middot", U'·'},   {u"bull", U'•'},     {u"lsquo", U'‘'},  {u"rsquo", U'’'},
        {u"ldquo", U'“'},    {u"rdquo", U'”'},    {u"bdquo", U'„'},  {u"sbquo", U'‚'},
        {u"euro", U'€'},     {u"copy", U'©'},     {u"reg", U'®'},    {u"trade", U'™'},
        {u"sect", U'§'},     {u"para", U'¶'},     {u"micro", U'µ'},  {u"frac12", U'½'},
        {u"frac14", U'¼'},   {u"frac34", U'¾'},   {u"sup1", U'¹'},   {u"sup2", U'²'},
        {u"sup3", U'³'},     {u"le", U'≤'},       {u"ge", U'≥'},     {u"ne", U'≠'},
        {u"asymp", U'≈'},    {u"infin", U'∞'},    {u"radic", U'√'},  {u"sum", U'∑'},
        {u"alpha", U'α'},    {u"beta", U'β'},     {u"gamma", U'γ'},  {u"delta", U'δ'},
        {u"epsilon", U'ε'},  {u"lambda", U'λ'},   {u"mu", U'μ'},     {u"pi", U'π'},
        {u"sigma", U'σ'},    {u"omega", U'ω'},    {u"Delta", U'Δ'},  {u"Omega", U'Ω'},
        {u"shy", U'\u00AD'}, {u"zwnj", U'\u200C'}};
    return entities;
}

// Elements a browser starts on a new line; <br> is handled apart, as it breaks even an empty line.
bool isBlock(QStringView name)
{
    static constexpr std::array<QStringView, 16> blocks{
        u"p",  u"div", u"li", u"ul", u"ol", u"tr", u"table", u"h1",
        u"h2", u"h3",  u"h4", u"h5", u"h6", u"hr", u"pre",   u"blockquote"};
    return std::any_of(blocks.begin(), blocks.end(), [name](QStringView block) {
        return name.compare(block, Qt::CaseInsensitive) == 0;
    });
}

bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// A character a browser shows as it stands, neither markup, an entity nor white space.
bool isPlainText(QChar c)
{
    return c != u'<' && c != u'&' && !isHtmlSpace(c);
}

// The character an entity at the start of text stands for, and how long the entity is.
struct Entity
{
    char32_t character = 0;
    qsizetype length = 0;
};

// Expects text[0] to be '&'. For "&lt;" the semicolon is at 3, the name is "lt" and the length 4.
// A length of 0 means that this is no known entity, and htmlToText then shows the '&' itself.
Entity decodeEntity(QStringView text)
{
    // Counts the '&' and the semicolon too. The limit keeps a stray '&' from searching the whole
    // remaining text for a semicolon.
    constexpr qsizetype LongestEntity = 12;
    const qsizetype end = text.left(LongestEntity).indexOf(u';');
    if (end < 2)
        return {};
    const QStringView name = text.sliced(1, end - 1);
    if (name.startsWith(u'#')) {
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        bool ok = false;
        const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Zero, surrogate halves and numbers above the Unicode range name no character, so such a
        // reference stays as written.
        const bool valid = ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        return valid ? Entity{char32_t(code), end + 1} : Entity{};
    }
    const auto found = namedEntities().constFind(name);
    return found == namedEntities().constEnd() ? Entity{} : Entity{*found, end + 1};
}

// Where the tag that starts at text[0] ends (the index after '>'), skipping quoted values.
qsizetype tagEnd(QStringView text)
{
    // Holds the quote that opened the current value, null outside one. In <img alt="a>b"> the
    // first '>' is therefore passed over. A tag that is not closed takes the rest of the text.
    QChar quote;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return text.size();
}

QString attributeValue(QStringView tag, QStringView attribute)
{
    for (qsizetype at = tag.indexOf(attribute, 0, Qt::CaseInsensitive); at >= 0;
         at = tag.indexOf(attribute, at + 1, Qt::CaseInsensitive)) {
        // White space must stand before the name, or "src" would be found inside "data-src". The
        // tag starts with '<', so a match is at 1 or later and at - 1 is in range.
        if (!isHtmlSpace(tag[at - 1]))
            continue;
        qsizetype i = at + attribute.size();
        while (i < tag.size() && isHtmlSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != u'=')
            continue;
        ++i;
        while (i < tag.size() && isHtmlSpace(tag[i]))
            ++i;
        if (i >= tag.size())
            return {};
        const QChar quote = tag[i];
        if (quote == u'"' || quote == u'\'') {
            // A value whose quote is not closed runs to the end of the tag.
            const qsizetype close = tag.indexOf(quote, i + 1);
            return tag.sliced(i + 1, (close < 0 ? tag.size() : close) - i - 1).toString();
        }
        qsizetype end = i;
        while (end < tag.size() && !isHtmlSpace(tag[end]) && tag[end] != u'>')
            ++end;
        return tag.sliced(i, end - i).toString();
    }
    return {};
}

// The text without the empty lines before its first line and after its last.
void dropOuterEmptyLines(QString &text)
{
    qsizetype last = text.size();
    while (last > 0 && text[last - 1] == u'\n')
        --last;
    text.truncate(last);
    qsizetype first = 0;
    while (first < text.size() && text[first] == u'\n')
        ++first;
    text.remove(0, first);
}

// Builds the lines in one text, each ended by "\n" until the last is dropped at the finish.
class TextBuilder
{
public:
    explicit TextBuilder(qsizetype expectedSize) { m_result.text.reserve(expectedSize); }

    void addCharacter(char32_t c)
    {
        takePendingSpace();
        if (QChar::requiresSurrogates(c)) {
            m_result.text += QChar(QChar::highSurrogate(c));
            m_result.text += QChar(QChar::lowSurrogate(c));
        } else {
            m_result.text += QChar(char16_t(c));
        }
    }
    // Characters that are neither markup, entities nor white space, copied as they stand.
    void addRun(QStringView run)
    {
        takePendingSpace();
        m_result.text += run;
    }
    void addSpace() { m_spacePending = true; }
    void breakLine()
    {
        m_result.text += u'\n';
        m_lineStart = m_result.text.size();
        m_spacePending = false;
    }
    void endBlock()
    {
        if (!lineIsEmpty())
            breakLine();
    }
    void addImage(QString source)
    {
        if (m_result.imageSources.size() < MaxImageSources)
            m_result.imageSources.append(std::move(source));
    }

    HtmlText finish()
    {
        // Moves the result out, so the builder is not to be used afterwards.
        endBlock();
        dropOuterEmptyLines(m_result.text);
        return std::move(m_result);
    }

private:
    bool lineIsEmpty() const { return m_result.text.size() == m_lineStart; }
    void takePendingSpace()
    {
        if (m_spacePending && !lineIsEmpty())
            m_result.text += u' ';
        m_spacePending = false;
    }

    HtmlText m_result;
    qsizetype m_lineStart = 0; // where the line being built starts in the text
    bool m_spacePending = false;
};

// Handles the markup at html[0] == '<' and says how much of html it took.
qsizetype takeMarkup(QStringView html, TextBuilder &out)
{
    // Comments come before tagEnd, which would stop at a '>' inside one or take an apostrophe
    // there for an opening quote. An unclosed comment takes the rest.
    if (html.startsWith(u"<!--")) {
        const qsizetype close = html.indexOf(u"-->", 4);
        return close < 0 ? html.size() : close + 3;
    }
    const qsizetype end = tagEnd(html);
    const QStringView tag = html.left(end);
    const bool closing = tag.size() > 1 && tag[1] == u'/';
    qsizetype nameEnd = closing ? 2 : 1;
    while (nameEnd < tag.size() && tag[nameEnd].isLetterOrNumber())
        ++nameEnd;
    // Tags are read without a copy: there is one at every line break of a Moodle text.
    const QStringView name = tag.sliced(closing ? 2 : 1, nameEnd - (closing ? 2 : 1));
    const auto is = [name](QStringView known) {
        return name.compare(known, Qt::CaseInsensitive) == 0;
    };

    if (is(u"br")) {
        out.breakLine();
    } else if (isBlock(name)) {
        // Opening and closing tags are treated alike: either one ends the line if it has text.
        out.endBlock();
    } else if (is(u"img") && !closing) {
        out.addImage(attributeValue(tag, u"src"));
    } else if ((is(u"script") || is(u"style")) && !closing) {
        // The contents are skipped up to and including the closing tag, or the code would appear
        // as text. tagEnd counts from the closing tag, so close is added to give a length from
        // html[0].
        const qsizetype close =
            html.indexOf(QStringLiteral("</") + name.toString(), end, Qt::CaseInsensitive);
        return close < 0 ? html.size() : close + tagEnd(html.sliced(close));
    }
    return end;
}

// A '<' before a space or digit, as in "x < 5", is no tag and is shown as text. The size check
// also leaves a '<' at the very end as text.
bool startsMarkup(QStringView html)
{
    if (html.size() < 2)
        return false;
    const QChar next = html[1];
    return next.isLetter() || next == u'/' || next == u'!' || next == u'?';
}

bool needsEntity(QStringView line, qsizetype i)
{
    if (line[i] != u' ')
        return false;
    // A single space between words stays plain; one at either end of the line or beside another
    // space would vanish in a browser. In "a  b" both become entities.
    return i == 0 || i + 1 == line.size() || line[i - 1] == u' ' || line[i + 1] == u' ';
}

void appendEscaped(QString &html, QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'&')
            html += u"&amp;";
        else if (c == u'<')
            html += u"&lt;";
        else if (c == u'>')
            html += u"&gt;";
        else if (needsEntity(line, i))
            html += u"&nbsp;";
        else if (c.unicode() < 0x20)
            html += QStringLiteral("&#%1;").arg(c.unicode());
        else
            html += c;
    }
}

} // namespace

HtmlText htmlToText(QStringView html)
{
    TextBuilder out(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c == u'<' && startsMarkup(html.sliced(i))) {
            i += takeMarkup(html.sliced(i), out);
        } else if (c == u'&') {
            const Entity entity = decodeEntity(html.sliced(i));
            // An unknown entity loses nothing: the '&' is written, i moves by one, and the rest is
            // read as ordinary text.
            out.addCharacter(entity.length > 0 ? entity.character : U'&');
            i += std::max<qsizetype>(entity.length, 1);
        } else if (isHtmlSpace(c)) {
            out.addSpace();
            ++i;
        } else {
            // A lone space between words stays in the run: it is shown as it stands.
            qsizetype end = i + 1;
            while (end < html.size()) {
                // Takes the space together with the plain character after it. With two spaces in a
                // row the second is not plain, so the run stops and addSpace folds them. The run's
                // first character is not tested, which is how a '<' that starts no markup gets
                // through.
                if (html[end] == u' ' && end + 1 < html.size() && isPlainText(html[end + 1]))
                    end += 2;
                else if (isPlainText(html[end]))
                    ++end;
                else
                    break;
            }
            out.addRun(html.sliced(i, end - i));
            i = end;
        }
    }
    return out.finish();
}

HtmlText plainToText(QStringView text)
{
    // Written through a pointer, without a list of the lines: a text may hold millions of them,
    // and each trimmed line ends in "\n" where the text had one or ended.
    HtmlText result{QString(text.size() + 1, Qt::Uninitialized), {}};
    QChar *to = result.text.data();
    const QChar *const end = text.data() + text.size();
    for (const QChar *line = text.data();;) {
        const QChar *lineEnd = std::find(line, end, u'\n');
        const QChar *first = line;
        while (first != lineEnd && first->isSpace())
            ++first;
        const QChar *last = lineEnd;
        while (last != first && (last - 1)->isSpace())
            --last;
        to = std::copy(first, last, to);
        *to++ = u'\n';
        if (lineEnd == end)
            break;
        line = lineEnd + 1;
    }
    result.text.truncate(to - result.text.constData());
    dropOuterEmptyLines(result.text);
    return result;
}

QString textToHtml(QStringView text)
{
    QString html;
    qsizetype start = 0;
    // Runs one step past the last character, so the last line is written without a line end after
    // it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        // After any line end start is at least 1, so this is false for the first line alone, and
        // empty lines still get their break.
        if (start > 0)
            html += u"<br>";
        appendEscaped(html, text.sliced(start, i - start));
        // Takes CR LF as one line end: in "a\r\nb" i moves from 1 to 2 and the next line starts at
        // 3, giving "a<br>b".
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return html;
}
