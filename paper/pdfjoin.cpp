#include "paper/pdfjoin.h"

#include "model/apperror.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <functional>
#include <future>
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

// Far more subsets than Qt makes in one part, so no two parts' tags meet.
constexpr int TagsPerPart = 100000;

std::unique_ptr<QPDF> readPart(const QByteArray &bytes, int index)
{
    auto part = std::make_unique<QPDF>();
    part->setSuppressWarnings(true);
    // A part QPDFWriter wrote needs no repair; one that does is not what we drew.
    part->setAttemptRecovery(false);
    part->processMemoryFile("part", bytes.constData(), std::size_t(bytes.size()));
    SubsetRenamer(index * TagsPerPart).renameIn(*part);
    return part;
}

// Each part embeds the pictures on its pages; the joined file keeps one of each, found by its
// bytes, its dictionary and its soft mask's.
class PictureMerger
{
public:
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

private:
    std::map<std::string, QPDFObjectHandle> m_byContent;
    std::map<QPDFObjGen, QPDFObjectHandle> m_kept;
};

void mergePictures(QPDFPageDocumentHelper &pages)
{
    PictureMerger merger;
    for (QPDFPageObjectHelper &page : pages.getAllPages()) {
        QPDFObjectHandle drawn = page.getAttribute("/Resources", false).getKey("/XObject");
        if (!drawn.isDictionary())
            continue;
        for (const std::string &name : drawn.getKeys()) {
            QPDFObjectHandle object = drawn.getKey(name);
            if (object.isImage())
                drawn.replaceKey(name, merger.kept(object));
        }
    }
}

QByteArray joined(const std::vector<QByteArray> &files)
{
    // Reading a part is most of the joining's work and needs nothing of the other parts.
    std::vector<std::future<std::unique_ptr<QPDF>>> reading;
    for (std::size_t i = 0; i < files.size(); ++i)
        reading.push_back(std::async(std::launch::async, readPart, std::cref(files[i]), int(i)));
    std::vector<std::unique_ptr<QPDF>> parts;
    for (auto &part : reading)
        parts.push_back(part.get());
    QPDF whole;
    whole.emptyPDF();
    QPDFPageDocumentHelper pages(whole);
    for (const std::unique_ptr<QPDF> &part : parts)
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(*part).getAllPages())
            pages.addPage(page, false);
    const QPDFObjectHandle info = parts.front()->getTrailer().getKey("/Info");
    if (info.isIndirect())
        whole.getTrailer().replaceKey("/Info", whole.copyForeignObject(info));
    mergePictures(pages);

    QPDFWriter writer(whole);
    writer.setOutputMemory();
    // The parts' streams are compressed already; copying them as they are is what takes no time.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
    const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
}

} // namespace

QByteArray joinPdfFiles(const std::vector<QByteArray> &files)
{
    if (files.empty())
        throw malformed();
    try {
        return joined(files);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &) {
        // qpdf throws its own exceptions and standard ones alike on a part it cannot take.
        throw malformed();
    }
}
