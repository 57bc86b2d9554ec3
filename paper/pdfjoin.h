#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

class QPDF;

// A file that QPdfWriter wrote, read for joining. It keeps the file's bytes, which the joined
// file is written from, so it must outlive the joining; it may be read and destroyed on a thread
// of its own. index is the part's place, which gives its fonts' subsets names of their own.
// Throws AppError (BadFormat) on a file that is not a sound PDF, one that would need repairing
// included.
class PdfPart
{
public:
    PdfPart(QByteArray bytes, int index);
    ~PdfPart();

    int pageCount() const;

private:
    friend class PdfJoiner;
    QByteArray m_bytes;
    std::unique_ptr<QPDF> m_pdf;
};

// Joins parts into one file, their pages in the order appended (a part's pages may be taken in
// several runs, each run in its place); the document's title is the
// first part's. A picture that several parts embed is embedded once. Throws AppError (BadFormat)
// as PdfPart does.
class PdfJoiner
{
public:
    PdfJoiner();
    ~PdfJoiner();

    // Adds count pages of part from its page first (from 0), after those added before.
    void append(const PdfPart &part, int first, int count);
    QByteArray written();

private:
    struct Joined;
    std::unique_ptr<Joined> m_joined;
};

// Joins whole files, read one after the other, as PdfJoiner does.
QByteArray joinPdfFiles(const std::vector<QByteArray> &files);
