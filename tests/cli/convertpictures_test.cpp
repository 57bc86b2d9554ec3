// What convert does with many large pictures: each is read, written and let go before the next,
// so converting a test costs about one picture of memory however many it has.
#include "authoring/importplan.h"
#include "authoring/savetest.h"
#include "formats/common/exportfile.h"
#include "picture/questionpicture.h"
#include "picture/questionpictures.h"
#include "tests/support/bitmaps.h"
#include "tests/support/residentmemory.h"
#include "tests/support/testbuilders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr qint32 Questions = 8;
constexpr qint32 Side = 2000;
constexpr qint64 PictureKiB = qint64(Side) * Side * 4 / 1024; // decoded, four bytes a point

struct PicturesCase
{
    const char *name;
    const char *outName;
    // Writes the pictures of test beside out as convert does; answers how many were written.
    qint32 (*convert)(const TTest &test, const QString &out);

    friend void PrintTo(const PicturesCase &c, std::ostream *os) { *os << c.name; }
};

qint32 toTestFile(const TTest &test, const QString &out)
{
    TTest written = test;
    written.TestPath = out;
    storePictures(QuestionPictures::besideTest(test), out,
                  [&] { saveTest(written, SaveForm::Plain); });
    qint32 count = 0;
    for (qint32 n = 1; n <= Questions; ++n)
        count += QFile::exists(PicturePath(out, n)) ? 1 : 0;
    return count;
}

qint32 toMoodleXml(const TTest &test, const QString &out)
{
    exportQuestions(test, QuestionPictures::besideTest(test), out, ExportFormat::MoodleXml);
    return qint32(readBytes(out).count("encoding=\"base64\""));
}

class ConvertManyPicturesTest : public testing::TestWithParam<PicturesCase>
{
};

TEST_P(ConvertManyPicturesTest, holdsAboutOnePictureAtATime)
{
    QTemporaryDir in;
    QTemporaryDir out;
    TTest test = freshTest(Questions, in.filePath(QStringLiteral("t.tsf")));
    const QString picture = in.filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(writeTrueColourBitmap(picture, Side, Side));
    for (qint32 n = 1; n <= Questions; ++n) {
        test.question(n).HasImage = true;
        ASSERT_TRUE(QFile::link(picture, PicturePath(test.TestPath, n)));
    }
    const qint64 before = resetPeakResidentKiB();
    EXPECT_EQ(GetParam().convert(test, out.filePath(QString::fromLatin1(GetParam().outName))),
              Questions);
    // One picture decoded beside the bytes it is written as comes to under three; all of them
    // held at once came to eight and more.
    if (FreedMemoryIsLetGo) {
        EXPECT_LT(peakResidentKiB() - before, 4 * PictureKiB);
    }
}

const PicturesCase picturesCases[] = {
    {"toTestFile", "out.tsf", toTestFile},
    {"toMoodleXml", "out.xml", toMoodleXml},
};
INSTANTIATE_TEST_SUITE_P(Pictures, ConvertManyPicturesTest, testing::ValuesIn(picturesCases),
                         [](const testing::TestParamInfo<PicturesCase> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
