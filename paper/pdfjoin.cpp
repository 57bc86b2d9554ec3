#include "paper/pdfjoin.h"

#include "model/apperror.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr std::size_t SubsetTagLength = 6;

AppError malformed()
{
    return AppError(AppError::Kind::BadFormat,
                    QStringLiteral("Части PDF записаны не так, как их можно соединить"));
}

// Qt names a file's font subsets after their place in that file, so two files may name different
// subsets alike; the joined file gives each part's subsets tags of their own, numbered from
// first, and the same tag wherever that part names the same subset.
class SubsetRenamer
{
public:
    explicit SubsetRenamer(int first) : m_next(first) {}

    void renameIn(QPDF &part)
    {
        for (QPDFObjectHandle object : part.getAllObjects()) {
            QPDFObjectHandle dictionary = object.isStream() ? object.getDict() : object;
            if (!dictionary.isDictionary())
                continue;
            for (const char *key : {"/FontName", "/BaseFont"}) {
                QPDFObjectHandle name = dictionary.getKey(key);
                if (name.isName() && isSubsetName(name.getName()))
                    dictionary.replaceKey(key, QPDFObjectHandle::newName(renamed(name.getName())));
            }
        }
    }

private:
    static bool isSubsetName(const std::string &name)
    {
        if (name.size() <= 1 + SubsetTagLength || name[1 + SubsetTagLength] != '+')
            return false;
        return std::all_of(name.begin() + 1, name.begin() + 1 + SubsetTagLength,
                           [](char c) { return c >= 'A' && c <= 'Z'; });
    }

    std::string renamed(const std::string &name)
    {
        const std::string old = name.substr(1, SubsetTagLength);
        auto tag = m_tags.find(old);
        if (tag == m_tags.end()) {
            std::string fresh(SubsetTagLength, 'A');
            for (int n = m_next++; char &letter : fresh) {
                letter = char('A' + n % 26);
                n /= 26;
            }
            tag = m_tags.emplace(old, std::move(fresh)).first;
        }
        return "/" + tag->second + name.substr(1 + SubsetTagLength);
    }

    std::map<std::string, std::string> m_tags;
    int m_next;
};

// Each part embeds the pictures on its pages; the joined file keeps one of each, found by its
// bytes, its dictionary and its soft mask's.
class PictureMerger
{
public:
    void mergeOn(QPDFPageObjectHelper &page)
    {
        QPDFObjectHandle drawn = page.getAttribute("/Resources", false).getKey("/XObject");
        if (!drawn.isDictionary())
            return;
        for (const std::string &name : drawn.getKeys()) {
            QPDFObjectHandle object = drawn.getKey(name);
            if (object.isImage())
                drawn.replaceKey(name, kept(object));
        }
    }

private:
    QPDFObjectHandle kept(QPDFObjectHandle picture)
    {
        const auto known = m_kept.find(picture.getObjGen());
        if (known != m_kept.end())
            return known->second;
        QPDFObjectHandle dictionary = picture.getDict().shallowCopy();
        std::string key;
        if (dictionary.hasKey("/SMask"))
            key = kept(dictionary.getKey("/SMask")).getObjGen().unparse();
        dictionary.removeKey("/SMask");
        dictionary.removeKey("/Length");
        key += dictionary.unparse();
        const std::shared_ptr<Buffer> data = picture.getRawStreamData();
        key.append(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
        const QPDFObjectHandle first = m_byContent.emplace(std::move(key), picture).first->second;
        m_kept.emplace(picture.getObjGen(), first);
        return first;
    }

    std::map<std::string, QPDFObjectHandle> m_byContent;
    std::map<QPDFObjGen, QPDFObjectHandle> m_kept;
};

// Far more subsets than Qt makes in one part, so no two parts' tags meet.
constexpr int TagsPerPart = 100000;

// qpdf throws its own exceptions and standard ones alike on a part it cannot take.
template <typename Work> auto unlessMalformed(Work work)
{
    try {
        return work();
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        throw malformed();
    }
}

// Writes straight into the bytes handed back, without a buffer of qpdf's own to copy from.
class ByteArrayPipeline final : public Pipeline
{
public:
    explicit ByteArrayPipeline(QByteArray &bytes) : Pipeline("joined", nullptr), m_bytes(bytes) {}

    void write(unsigned char const *data, std::size_t length) override
    {
        m_bytes.append(reinterpret_cast<const char *>(data), qsizetype(length));
    }
    void finish() override {}

private:
    QByteArray &m_bytes;
};

} // namespace

PdfPart::PdfPart(QByteArray bytes, int index)
    : m_bytes(std::move(bytes)), m_pdf(std::make_unique<QPDF>())
{
    unlessMalformed([this, index] {
        m_pdf->setSuppressWarnings(true);
        // A part QPDFWriter wrote needs no repair; one that does is not what we drew.
        m_pdf->setAttemptRecovery(false);
        m_pdf->processMemoryFile("part", m_bytes.constData(), std::size_t(m_bytes.size()));
        SubsetRenamer(index * TagsPerPart).renameIn(*m_pdf);
    });
}

PdfPart::~PdfPart() = default;

struct PdfJoiner::Joined
{
    QPDF whole;
    PictureMerger pictures;
    bool titled = false;
};

PdfJoiner::PdfJoiner() : m_joined(std::make_unique<Joined>())
{
    m_joined->whole.emptyPDF();
}

PdfJoiner::~PdfJoiner() = default;

int PdfPart::pageCount() const
{
    return int(m_pdf->getAllPages().size());
}

void PdfJoiner::append(const PdfPart &part, int first, int count)
{
    unlessMalformed([this, &part, first, count] {
        QPDF &whole = m_joined->whole;
        QPDFPageDocumentHelper pages(whole);
        const std::vector<QPDFObjectHandle> &partPages = part.m_pdf->getAllPages();
        if (first < 0 || count < 0 || std::size_t(first + count) > partPages.size())
            throw malformed();
        for (int p = first; p < first + count; ++p) {
            QPDFPageObjectHelper copied(whole.copyForeignObject(partPages[std::size_t(p)]));
            pages.addPage(copied, false);
            m_joined->pictures.mergeOn(copied);
        }
        const QPDFObjectHandle info = part.m_pdf->getTrailer().getKey("/Info");
        if (!m_joined->titled && info.isIndirect())
            whole.getTrailer().replaceKey("/Info", whole.copyForeignObject(info));
        m_joined->titled = true;
    });
}

QByteArray PdfJoiner::written()
{
    return unlessMalformed([this] {
        QByteArray bytes;
        ByteArrayPipeline out(bytes);
        QPDFWriter writer(m_joined->whole);
        writer.setOutputPipeline(&out);
        // The parts' streams are compressed already; copying them as they are is what takes no
        // time.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
        return bytes;
    });
}

QByteArray joinPdfFiles(const std::vector<QByteArray> &files)
{
    if (files.empty())
        throw malformed();
    std::vector<std::unique_ptr<PdfPart>> parts;
    PdfJoiner joiner;
    for (const QByteArray &file : files) {
        parts.push_back(std::make_unique<PdfPart>(file, int(parts.size())));
        joiner.append(*parts.back(), 0, parts.back()->pageCount());
    }
    return joiner.written();
}
