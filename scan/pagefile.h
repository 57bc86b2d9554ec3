#pragma once

#include <QString>

#include <memory>
#include <opencv2/core.hpp>

// The pages of one scanned file, read one at a time so that a long scan never sits in memory
// whole: a PDF (each page drawn at the resolution of a scan), a PNG or JPEG, or a TIFF of one or
// many pages. Construction and page() throw AppError when the file cannot be read.
class PageFile
{
public:
    explicit PageFile(const QString &path, int pdfDotsPerInch = 300);
    ~PageFile();

    int pageCount() const { return m_pageCount; }
    // Page index (from 0) in grey.
    cv::Mat page(int index) const;

private:
    class Pdf;
    QString m_path;
    int m_dotsPerInch;
    int m_pageCount = 0;
    std::unique_ptr<Pdf> m_pdf;
};
