#include "paper/pdfjoin.h"

#include "model/apperror.h"

#include <QHash>

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

constexpr int InfoNumber = 1;
constexpr int CatalogNumber = 2;
constexpr int PagesNumber = 3;
constexpr qsizetype SubsetTagLength = 6;

[[noreturn]] void malformed()
{
    throw AppError(AppError::Kind::BadFormat,
                   QStringLiteral("Части PDF записаны не так, как их можно соединить"));
}

struct PdfObject
{
    QByteArray dictionary; // up to the stream, or the whole object when it has none
    QByteArray stream;     // "stream … endstream", copied unread
};

struct PdfFile
{
    QByteArray header;
    QHash<int, PdfObject> objects;
    int info = 0;
    int pages = 0;
    std::vector<int> pageOrder;

    const PdfObject &object(int number) const
    {
        const auto found = objects.constFind(number);
        if (found == objects.constEnd())
            malformed();
        return *found;
    }
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Calls found(first, end, number) for every reference "N 0 R" in text, first to end spanning it.
void forEachReference(const QByteArray &text,
                      const std::function<void(qsizetype, qsizetype, int)> &found)
{
    static const QByteArray mark(" 0 R");
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1)) {
        qsizetype first = at;
        while (first > 0 && isDigit(text[first - 1]))
            --first;
        const qsizetype end = at + mark.size();
        // Not the end of a name ("/F7") or of a fraction ("0.5").
        const bool wholeNumber =
            first < at && (first == 0 || (!std::isalpha(uchar(text[first - 1])) &&
                                          text[first - 1] != '/' && text[first - 1] != '.'));
        const bool wholeWord = end == text.size() || !std::isalnum(uchar(text[end]));
        if (wholeNumber && wholeWord)
            found(first, end, text.mid(first, at - first).toInt());
    }
}

std::vector<int> references(const QByteArray &text)
{
    std::vector<int> numbers;
    forEachReference(text, [&numbers](qsizetype, qsizetype, int n) { numbers.push_back(n); });
    return numbers;
}

// The number after key in text, as in "/Size 37" or "/Root 2 0 R".
int numberAfter(const QByteArray &text, const QByteArray &key)
{
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        malformed();
    qsizetype first = at + key.size();
    while (first < text.size() &&
           (text[first] == ' ' || text[first] == '\n' || text[first] == '\r'))
        ++first;
    qsizetype end = first;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    bool ok = false;
    const int number = text.mid(first, end - first).toInt(&ok);
    if (!ok)
        malformed();
    return number;
}

PdfObject splitObject(const QByteArray &body)
{
    static const QByteArray streamStart("\nstream\n");
    const qsizetype stream = body.indexOf(streamStart);
    if (stream < 0)
        return {body, {}};
    return {body.left(stream + 1), body.mid(stream + 1)};
}

// The objects at the offsets the cross-reference table gives, each up to where the next begins.
void readObjects(const QByteArray &bytes, qsizetype tableAt, PdfFile &file)
{
    const QList<QByteArray> lines =
        bytes.mid(tableAt, bytes.indexOf("trailer", tableAt) - tableAt).split('\n');
    std::vector<std::pair<qsizetype, int>> starts;
    int number = -1;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2 && number < 0)
            number = fields[0].toInt();
        else if (fields.size() == 3 && number >= 0) {
            if (fields[2] == "n")
                starts.emplace_back(fields[0].toLongLong(), number);
            ++number;
        }
    }
    if (starts.empty())
        malformed();
    std::sort(starts.begin(), starts.end());
    file.header = bytes.left(starts.front().first);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto [at, n] = starts[i];
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1].first : tableAt;
        const QByteArray chunk = bytes.mid(at, end - at);
        const QByteArray opening = QByteArray::number(n) + " 0 obj\n";
        const qsizetype closing = chunk.lastIndexOf("endobj");
        if (!chunk.startsWith(opening) || closing < 0)
            malformed();
        file.objects.insert(n, splitObject(chunk.mid(opening.size(), closing - opening.size())));
    }
}

PdfFile readFile(const QByteArray &bytes)
{
    PdfFile file;
    const qsizetype startAt = bytes.lastIndexOf("startxref");
    if (startAt < 0)
        malformed();
    const qsizetype tableAt = numberAfter(bytes.mid(startAt), "startxref");
    if (!bytes.mid(tableAt).startsWith("xref"))
        malformed();
    readObjects(bytes, tableAt, file);
    const QByteArray trailer = bytes.mid(tableAt, startAt - tableAt);
    file.info = numberAfter(trailer.mid(trailer.indexOf("trailer")), "/Info");
    const int root = numberAfter(trailer.mid(trailer.indexOf("trailer")), "/Root");
    file.pages = numberAfter(file.object(root).dictionary, "/Pages");
    const QByteArray &tree = file.object(file.pages).dictionary;
    const qsizetype kids = tree.indexOf("/Kids");
    const qsizetype open = tree.indexOf('[', kids);
    const qsizetype close = tree.indexOf(']', open);
    if (kids < 0 || open < 0 || close < 0)
        malformed();
    file.pageOrder = references(tree.mid(open, close - open));
    return file;
}

bool isPicture(const PdfObject &object)
{
    return object.dictionary.contains("/Subtype /Image");
}

// What a picture is, whatever its file numbers it: its bytes, with each reference replaced by
// what it refers to.
QByteArray pictureKey(const PdfFile &file, int number)
{
    const PdfObject &object = file.object(number);
    QByteArray key;
    qsizetype from = 0;
    forEachReference(object.dictionary, [&](qsizetype first, qsizetype end, int n) {
        key += QByteArrayView(object.dictionary).sliced(from, first - from);
        key += "<<" + pictureKey(file, n) + ">>";
        from = end;
    });
    key += QByteArrayView(object.dictionary).sliced(from);
    key += object.stream;
    return key;
}

QByteArray renumbered(const QByteArray &dictionary, const QHash<int, int> &numbers)
{
    QByteArray text;
    qsizetype from = 0;
    forEachReference(dictionary, [&](qsizetype first, qsizetype end, int n) {
        text += QByteArrayView(dictionary).sliced(from, first - from);
        text += QByteArray::number(numbers.value(n)) + " 0 R";
        from = end;
    });
    text += QByteArrayView(dictionary).sliced(from);
    return text;
}

// Qt names a file's font subsets after their place in that file, so two files may name different
// subsets alike; the joined file names each after its own object number.
void renameSubset(QByteArray &dictionary, int number)
{
    static const QByteArray key("/FontName /");
    const qsizetype at = dictionary.indexOf(key);
    const qsizetype tag = at + key.size();
    if (at < 0 || dictionary.size() <= tag + SubsetTagLength ||
        dictionary[tag + SubsetTagLength] != '+')
        return;
    for (qsizetype i = 0; i < SubsetTagLength; ++i, number /= 26)
        dictionary[tag + i] = char('A' + number % 26);
}

class Joiner
{
public:
    explicit Joiner(const std::vector<QByteArray> &files)
    {
        for (const QByteArray &bytes : files) {
            m_files.push_back(readFile(bytes));
            m_size += bytes.size();
        }
        m_numbers.resize(m_files.size());
        for (std::size_t f = 0; f < m_files.size(); ++f) {
            m_numbers[f].insert(m_files[f].pages, PagesNumber);
            for (const int page : m_files[f].pageOrder)
                m_kids.push_back(place(f, page));
        }
    }

    QByteArray write() const
    {
        const PdfFile &first = m_files.front();
        QByteArray out = first.header;
        out.reserve(m_size);
        std::vector<qsizetype> offsets(std::size_t(m_next), 0);
        const auto writeObject = [&](int number, const QByteArray &body,
                                     const QByteArray &stream = {}) {
            offsets[std::size_t(number)] = out.size();
            out += QByteArray::number(number);
            out += " 0 obj\n";
            out += body;
            out += stream;
            out += "endobj\n";
        };
        writeObject(InfoNumber, first.object(first.info).dictionary);
        writeObject(CatalogNumber, "<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n");
        QByteArray kids;
        for (const int kid : m_kids)
            kids += QByteArray::number(kid) + " 0 R\n";
        writeObject(PagesNumber, "<<\n/Type /Pages\n/Kids \n[\n" + kids + "]\n/Count " +
                                     QByteArray::number(qsizetype(m_kids.size())) +
                                     "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\n");
        for (const auto &[f, number, joined] : m_placed) {
            const PdfObject &object = m_files[f].object(number);
            QByteArray dictionary = renumbered(object.dictionary, m_numbers[f]);
            renameSubset(dictionary, joined);
            writeObject(joined, dictionary, object.stream);
        }
        const qsizetype tableAt = out.size();
        out += "xref\n0 " + QByteArray::number(m_next) + "\n0000000000 65535 f \n";
        for (int n = 1; n < m_next; ++n)
            out +=
                QByteArray::number(offsets[std::size_t(n)]).rightJustified(10, '0') + " 00000 n \n";
        out += "trailer\n<<\n/Size " + QByteArray::number(m_next) +
               "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + QByteArray::number(tableAt) +
               "\n%%EOF\n";
        return out;
    }

private:
    struct Placed
    {
        std::size_t file;
        int number;
        int joined;
    };

    // The joined file's number for an object of file f and for all it refers to.
    int place(std::size_t f, int number)
    {
        const auto known = m_numbers[f].constFind(number);
        if (known != m_numbers[f].constEnd())
            return *known;
        const PdfObject &object = m_files[f].object(number);
        QByteArray key;
        if (isPicture(object)) {
            key = pictureKey(m_files[f], number);
            const auto same = m_pictures.constFind(key);
            if (same != m_pictures.constEnd()) {
                m_numbers[f].insert(number, *same);
                return *same;
            }
        }
        const int joined = m_next++;
        m_numbers[f].insert(number, joined);
        if (!key.isEmpty())
            m_pictures.insert(key, joined);
        m_placed.push_back({f, number, joined});
        for (const int n : references(object.dictionary))
            place(f, n);
        return joined;
    }

    std::vector<PdfFile> m_files;
    std::vector<QHash<int, int>> m_numbers; // each file's numbers to the joined file's
    QHash<QByteArray, int> m_pictures;      // by pictureKey
    std::vector<Placed> m_placed;
    std::vector<int> m_kids;
    int m_next = PagesNumber + 1;
    qsizetype m_size = 0; // of all the files, more than the joined one needs
};

} // namespace

QByteArray joinPdfFiles(const std::vector<QByteArray> &files)
{
    if (files.empty())
        malformed();
    return Joiner(files).write();
}
