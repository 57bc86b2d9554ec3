/*
 * Opens a scan as a PDF or a picture and hands out its pages as grey matrices. The constructor
 * picks the kind from the file's first bytes, checks that it can be read and stores the page
 * count. page() then renders from the document kept in m_pdf, or opens the picture again on each
 * call; a null m_pdf is what marks a picture.
 */
#include "scan/pagefile.h"

#include "model/apperror.h"
#include "scan/greyimage.h"

#include <QFile>
#include <QImageReader>

#include <poppler-qt6.h>

// Defined here so that the header needs no Poppler include.
class PageFile::Pdf
{
public:
    std::unique_ptr<Poppler::Document> document;
};

namespace {

bool startsAsPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(AppError::Kind::CannotOpen,
                       Messages::cannotOpenFile(path, file.errorString()));
    // The content decides, not the extension; a file shorter than five bytes compares unequal.
    return file.read(5) == "%PDF-";
}

[[noreturn]] void throwUnreadable(const QString &path, const QString &reason)
{
    throw AppError(AppError::Kind::CannotOpen, Messages::cannotOpenFile(path, reason));
}

std::unique_ptr<QImageReader> pictureReader(const QString &path)
{
    auto reader = std::make_unique<QImageReader>(path);
    // A phone's photo says in its EXIF data which way up it was taken.
    reader->setAutoTransform(true);
    return reader;
}

} // namespace

PageFile::PageFile(const QString &path, int pdfDotsPerInch)
    : m_path(path), m_dotsPerInch(pdfDotsPerInch)
{
    if (startsAsPdf(path)) {
        m_pdf = std::make_unique<Pdf>();
        m_pdf->document = Poppler::Document::load(path);
        // A document that needs a password loads but stays locked, so it is turned away here.
        if (!m_pdf->document || m_pdf->document->isLocked())
            throwUnreadable(path, QStringLiteral("PDF не читается"));
        m_pdf->document->setRenderHint(Poppler::Document::Antialiasing);
        m_pageCount = m_pdf->document->numPages();
        return;
    }
    const std::unique_ptr<QImageReader> reader = pictureReader(path);
    if (!reader->canRead())
        throwUnreadable(path, QStringLiteral("не изображение и не PDF"));
    // A TIFF of many pages says how many; other pictures have one.
    m_pageCount = std::max(1, reader->imageCount());
}

// Defined where Pdf is complete, which the unique_ptr needs to delete it.
PageFile::~PageFile() = default;

cv::Mat PageFile::page(int index) const
{
    if (m_pdf) {
        const std::unique_ptr<Poppler::Page> pdfPage = m_pdf->document->page(index);
        if (!pdfPage)
            throwUnreadable(m_path, QStringLiteral("страница %1 не читается").arg(index + 1));
        return greyFromImage(pdfPage->renderToImage(m_dotsPerInch, m_dotsPerInch));
    }
    const std::unique_ptr<QImageReader> reader = pictureReader(m_path);
    // A fresh reader already stands at image 0, so the first page needs no jump.
    if (index > 0 && !reader->jumpToImage(index))
        throwUnreadable(m_path, QStringLiteral("страница %1 не читается").arg(index + 1));
    const QImage image = reader->read();
    if (image.isNull())
        throwUnreadable(m_path, reader->errorString());
    return greyFromImage(image);
}
