#include "scan/pagefile.h"

#include "model/apperror.h"
#include "scan/greyimage.h"

#include <QFile>

#include <opencv2/imgcodecs.hpp>
#include <poppler-qt6.h>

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
        throw AppError(Messages::cannotOpenFile(path, file.errorString()));
    return file.read(5) == "%PDF-";
}

std::string localPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

[[noreturn]] void throwUnreadable(const QString &path)
{
    throw AppError(Messages::cannotOpenFile(path, QStringLiteral("не изображение и не PDF")));
}

} // namespace

PageFile::PageFile(const QString &path, int pdfDotsPerInch)
    : m_path(path), m_dotsPerInch(pdfDotsPerInch)
{
    if (startsAsPdf(path)) {
        m_pdf = std::make_unique<Pdf>();
        m_pdf->document = Poppler::Document::load(path);
        if (!m_pdf->document || m_pdf->document->isLocked())
            throwUnreadable(path);
        m_pdf->document->setRenderHint(Poppler::Document::Antialiasing);
        m_pageCount = m_pdf->document->numPages();
        return;
    }
    // OpenCV's decoders print their own complaints about broken files and then report zero
    // pages; the complaint that reaches the user is ours.
    try {
        m_pageCount = int(cv::imcount(localPath(path), cv::IMREAD_GRAYSCALE));
    } catch (const cv::Exception &) {
        m_pageCount = 0;
    }
    if (m_pageCount == 0)
        throwUnreadable(path);
}

PageFile::~PageFile() = default;

cv::Mat PageFile::page(int index) const
{
    if (m_pdf) {
        const std::unique_ptr<Poppler::Page> pdfPage = m_pdf->document->page(index);
        if (!pdfPage)
            throwUnreadable(m_path);
        return greyFromImage(pdfPage->renderToImage(m_dotsPerInch, m_dotsPerInch));
    }
    std::vector<cv::Mat> pages;
    try {
        if (m_pageCount == 1)
            pages.push_back(cv::imread(localPath(m_path), cv::IMREAD_GRAYSCALE));
        else
            cv::imreadmulti(localPath(m_path), pages, index, 1, cv::IMREAD_GRAYSCALE);
    } catch (const cv::Exception &) {
        pages.clear();
    }
    if (pages.empty() || pages.front().empty())
        throwUnreadable(m_path);
    return pages.front();
}
