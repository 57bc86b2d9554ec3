/*
 * Checks a question's texts against what Windows-1251 can hold, swaps known lookalikes and, if
 * something still does not fit, words the reason. The search for the offending character runs only
 * after the swaps have failed. Swap counts wait in m_pending until keep() adds them to m_replaced,
 * which notes() reads. A caller therefore calls fit(), then keep() if it takes the question,
 * before it fits the next one.
 */
#include "formats/common/unencodable.h"

#include "testfile/unencodable.h"

namespace {

// An entry's index is also its slot in m_pending and m_replaced, so the table and LookalikeKinds
// must change together; an entry left out would be filled with zeros, not refused by the compiler.
struct Lookalike
{
    char16_t character;
    QChar replacement;
    const char16_t *name;
};

// A no-break space (U+00A0) needs no entry: Windows-1251 holds it.
constexpr std::array<Lookalike, TestFileFit::LookalikeKinds> Lookalikes{{
    {u'\u2010', u'-', u"дефис"},
    {u'\u2011', u'-', u"неразрывный дефис"},
    {u'\u2212', u'-', u"знак минуса"},
    {u'\u2009', u' ', u"тонкий пробел"},
    {u'\u202F', u' ', u"узкий неразрывный пробел"},
}};

// Pads to four hex digits: 0xA0 gives "U+00A0", 0x1F600 keeps its five.
QString codePoint(uint code)
{
    return QStringLiteral("U+") + QString::number(code, 16).toUpper().rightJustified(4, u'0');
}

// The first character of text that Windows-1251 cannot hold, a surrogate pair kept whole.
QString firstUnencodable(const QString &text)
{
    if (fitsTestFile(text))
        return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Half a surrogate pair is no character, so both halves are tested and reported as one.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.sliced(i, length);
        if (!fitsTestFile(character))
            return character;
        i += length - 1;
    }
    return {};
}

// Where the question first holds a character the test file cannot, in the report's words.
QString unencodableReason(const TQuestion &q)
{
    const auto reason = [](const QString &text, const QString &where) {
        const QString character = firstUnencodable(text);
        if (character.isEmpty())
            return QString();
        return QStringLiteral("символ «%1» (%2) в %3 нельзя сохранить в файл теста: в "
                              "Windows-1251 его нет")
            .arg(character)
            .arg(codePoint(character.toUcs4().value(0)))
            .arg(where);
    };
    if (QString text = reason(q.QText, QStringLiteral("тексте")); !text.isEmpty())
        return text;
    // k counts from 1 because the report shows it; the array index is one less.
    for (qint32 k = 1; k <= answersInUse(q); ++k) {
        QString text = reason(q.Answers[std::size_t(k) - 1], QStringLiteral("ответе %1").arg(k));
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

QString TestFileFit::fit(TQuestion &q)
{
    // Drops the counts of a question that was fitted but never kept.
    m_pending = {};
    bool fits = replaceLookalikes(q.QText);
    // The call stands before "&&" so that the remaining answers are still replaced after one has
    // failed.
    for (QString &answer : q.Answers)
        fits = replaceLookalikes(answer) && fits;
    return fits ? QString() : unencodableReason(q);
}

void TestFileFit::keep()
{
    for (std::size_t i = 0; i < LookalikeKinds; ++i)
        m_replaced[i] += m_pending[i];
    m_pending = {};
}

QStringList TestFileFit::notes() const
{
    QStringList notes;
    for (std::size_t i = 0; i < LookalikeKinds; ++i) {
        if (m_replaced[i] == 0)
            continue;
        notes.append(QStringLiteral("%1 (%2) заменён на «%3», его нет в кодировке файла "
                                    "теста (мест: %4)")
                         .arg(QString::fromUtf16(Lookalikes[i].name))
                         .arg(codePoint(Lookalikes[i].character))
                         .arg(Lookalikes[i].replacement)
                         .arg(m_replaced[i]));
        // The table's names are in lower case, and here the name opens the note.
        notes.last().replace(0, 1, notes.last().front().toUpper());
    }
    return notes;
}

bool TestFileFit::replaceLookalikes(QString &text)
{
    if (fitsTestFile(text))
        return true;
    for (std::size_t i = 0; i < LookalikeKinds; ++i) {
        const qsizetype found = text.count(QChar(Lookalikes[i].character));
        if (found == 0)
            continue;
        // Counted before the replacement, which leaves nothing to count.
        m_pending[i] += found;
        text.replace(QChar(Lookalikes[i].character), Lookalikes[i].replacement);
    }
    return fitsTestFile(text);
}
