/*
 * Writes small scans as PNG, JPEG, TIFF and PDF files, reads them back through PageFile and checks
 * that the pages arrive complete and in order. numberedPage puts a page's number into the picture
 * and pageNumberShown gets it out again, so the check survives a change of size or lossy
 * compression. Files that cannot be read must end in an AppError whose message holds the path.
 */
#include "model/apperror.h"
#include "scan/greyimage.h"
#include "scan/pagefile.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Page k of a test file is white with a black square whose place tells the page apart.
constexpr int Width = 200;
constexpr int Height = 280;

// For k = 1 the square covers columns 60 to 89. The last k that fits whole is 3, whose square ends
// at column 169 of 200; the next would end at 209.
cv::Mat numberedPage(int k)
{
    cv::Mat page(Height, Width, CV_8UC1, cv::Scalar(255));
    cv::rectangle(page, cv::Rect(20 + 40 * k, 100, 30, 30), cv::Scalar(0), cv::FILLED);
    return page;
}

// Which page the square's place says this is; -1 when there is no square.
int pageNumberShown(const cv::Mat &page)
{
    cv::Mat small;
    // Brings a page of another resolution back to the drawn size, so the probes below hit the
    // middle of a square: row 115, column 35 + 40 * k.
    cv::resize(page, small, cv::Size(Width, Height), 0, 0, cv::INTER_AREA);
    for (int k = 0; k < 4; ++k) {
        if (small.at<uchar>(115, 35 + 40 * k) < 80)
            return k;
    }
    return -1;
}

void writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    // At 72 dots per inch a painter unit is one point, so the 200 by 280 rectangle fills the page.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(Width, Height), QPageSize::Point));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    for (int k = 0; k < pages; ++k) {
        // The writer starts with its first page open, so a call before page 0 would put a blank
        // one in front.
        if (k > 0)
            writer.newPage();
        painter.drawImage(QRectF(0, 0, Width, Height), imageFromGrey(numberedPage(k)));
    }
}

struct FileCase
{
    const char *name;
    int pages;
};

class PageFileFormats : public testing::TestWithParam<FileCase>
{
};

TEST_P(PageFileFormats, everyPageComesBackInOrder)
{
    QTemporaryDir dir;
    const FileCase &file = GetParam();
    const QString path = dir.filePath(QString::fromUtf8(file.name));
    std::vector<cv::Mat> pages;
    for (int k = 0; k < file.pages; ++k)
        pages.push_back(numberedPage(k));
    if (path.endsWith(QLatin1String(".pdf")))
        writePdf(path, file.pages);
    else if (file.pages > 1)
        ASSERT_TRUE(cv::imwritemulti(QFile::encodeName(path).toStdString(), pages));
    else
        ASSERT_TRUE(cv::imwrite(QFile::encodeName(path).toStdString(), pages.front()));

    const PageFile scan(path, 72);
    ASSERT_EQ(scan.pageCount(), file.pages);
    for (int k = 0; k < file.pages; ++k)
        EXPECT_EQ(pageNumberShown(scan.page(k)), k) << "page " << k;
}

// Test names may hold only ASCII letters, digits and underscores, so the cases are named by index
// and not by their Cyrillic file names.
INSTANTIATE_TEST_SUITE_P(Scans, PageFileFormats,
                         testing::Values(FileCase{"лист.png", 1}, FileCase{"лист.jpg", 1},
                                         FileCase{"листы.tiff", 3}, FileCase{"листы.pdf", 2}),
                         [](const auto &param) { return std::to_string(param.index); });

TEST(PageFile, fileThatIsNoPictureNamesItself)
{
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("заметки.png"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all\n");
    file.close();
    for (const QString &path : {notes, dir.filePath(QStringLiteral("нет.pdf"))}) {
        try {
            PageFile scan(path);
            ADD_FAILURE() << "read " << path.toStdString();
        } catch (const AppError &error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
    }
}

} // namespace
