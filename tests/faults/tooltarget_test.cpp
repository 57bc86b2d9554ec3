// What stands where quorvex-tsf writes a file or reads a picture: pipes, device nodes, links in
// a loop, to nowhere, to an endless device or out of the test's folder, and a sparse file of
// gigabytes. Each command finishes, says what it met, and leaves the entry as it was.
#include "authoring/wholetest.h"
#include "check/picturefiles.h"
#include "model/apperror.h"
#include "picture/questionpicture.h"
#include "testfile/writer.h"
#include "tests/faults/faultsupport.h"
#include "tests/faults/irregularentries.h"
#include "tests/support/bitmaps.h"
#include "tests/support/residentmemory.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

extern char **environ;

namespace {

// One run of quorvex-tsf with its own peak memory; a run that hangs is stopped by its alarm.
struct MeasuredRun
{
    int exitCode = -1; // -1 when it was killed, by a signal or its alarm
    long peakMiB = 0;
    QString said; // on the standard error
    QString out;
};

MeasuredRun runMeasured(const QStringList &args, const QString &errFile)
{
    QList<QByteArray> words{QByteArrayLiteral("timeout"), QByteArrayLiteral("-s"),
                            QByteArrayLiteral("KILL"), QByteArrayLiteral("20"),
                            QByteArrayLiteral(QUORVEX_TSF)};
    for (const QString &arg : args)
        words.push_back(encoded(arg));
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, encoded(errFile).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QString outFile = errFile + QStringLiteral(".out");
    posix_spawn_file_actions_addopen(&actions, 1, encoded(outFile).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    MeasuredRun run;
    const int spawned = ::posix_spawnp(&pid, "timeout", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    // timeout tells a child it killed by 128 + 9.
    if (WIFEXITED(status) && WEXITSTATUS(status) < 128)
        run.exitCode = WEXITSTATUS(status);
    run.peakMiB = usage.ru_maxrss / 1024;
    run.said = QString::fromUtf8(readBytes(errFile));
    run.out = QString::fromUtf8(readBytes(outFile));
    return run;
}

class ToolTarget : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString testPath = dir.filePath(QStringLiteral("t.tsf"));
    QString errFile = dir.filePath(QStringLiteral("said"));

    void writeTest(bool picture)
    {
        TTest test = freshTest(2, testPath);
        test.question(1).HasImage = picture;
        ASSERT_TRUE(writeBytes(testPath, testFileBytes(test)));
    }
};

} // namespace

// The command lines given a special entry as their output.
TEST_F(ToolTarget, specialOutputIsRefusedAndLeftAsItWas)
{
    writeTest(false);
    const QString out = dir.filePath(QStringLiteral("out.tsf"));
    const QStringList commands[] = {
        {QStringLiteral("scramble"), testPath, out},
        {QStringLiteral("convert"), testPath, out},
        {QStringLiteral("print"), testPath, QStringLiteral("-o"), out},
    };
    for (const Target &entry : SpecialTargets) {
        if (entry.needsRoot && !isRoot())
            continue;
        for (const QStringList &command : commands) {
            SCOPED_TRACE(std::string(entry.what) + ", " + command.first().toStdString());
            QFile::remove(out);
            ASSERT_TRUE(entry.make(out));
            const QString before = entryOf(out);
            const MeasuredRun run = runMeasured(command, errFile);
            EXPECT_EQ(run.exitCode, 2) << run.said.toStdString();
            EXPECT_TRUE(run.said.contains(QStringLiteral("не обычный файл")))
                << run.said.toStdString();
            EXPECT_EQ(entryOf(out), before);
            QFile::remove(out + QStringLiteral(".pipe"));
        }
    }
}

namespace {

struct PictureSource
{
    const char *what;
    bool (*make)(const QString &path);
    bool read; // a picture it is, so it is printed and converted with the test
};

const PictureSource PictureSources[] = {
    {"a pipe", makePipe, false},
    {"a link to an endless device",
     [](const QString &p) { return QFile::link(QStringLiteral("/dev/zero"), p); }, false},
    {"a small bitmap in a sparse file of 3 GB",
     [](const QString &p) {
         return writeTrueColourBitmap(p, 10, 10) &&
                ::truncate(encoded(p).constData(), off_t(3) << 30) == 0;
     },
     true},
};

} // namespace

// A test whose picture file is one of these is printed, converted and checked without waiting
// and without reading more than its picture.
TEST_F(ToolTarget, pictureSourceIsReadNoFurtherThanItsPicture)
{
    writeTest(true);
    const QString picture = PicturePath(testPath, 1);
    const QString other = dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QStringList commands[] = {
        {QStringLiteral("print"), testPath, QStringLiteral("-o"), dir.filePath("t.pdf")},
        {QStringLiteral("convert"), testPath, other + QStringLiteral("/t.tsf")},
        {QStringLiteral("convert"), testPath, other + QStringLiteral("/t.xml")},
        {QStringLiteral("check"), testPath},
    };
    for (const PictureSource &source : PictureSources) {
        QFile::remove(picture);
        ASSERT_TRUE(source.make(picture));
        const QString before = entryOf(picture);
        for (const QStringList &command : commands) {
            SCOPED_TRACE(std::string(source.what) + ", " + command.join(u' ').toStdString());
            ASSERT_TRUE(QDir(other).removeRecursively() && QDir().mkpath(other));
            const MeasuredRun run = runMeasured(command, errFile);
            EXPECT_NE(run.exitCode, -1) << "hung or crashed";
            EXPECT_LT(run.peakMiB, 256);
            const QString told = run.said + run.out;
            EXPECT_EQ(told.contains(QStringLiteral("Not a regular file")), !source.read)
                << told.toStdString();
            EXPECT_EQ(entryOf(picture), before);
            if (command.size() == 3 && command.last().endsWith(QStringLiteral(".tsf"))) {
                EXPECT_EQ(QImage(other + QStringLiteral("/bitmap1.bmp")).size(),
                          source.read ? QSize(10, 10) : QSize(0, 0));
            }
        }
    }
}

// A link planted in another folder under the name a converted test's picture gets stops the
// conversion, with or without leave to replace pictures, and nothing outside is written.
TEST_F(ToolTarget, linkUnderAPictureNameStopsConvertAndWritesNothingOutside)
{
    writeTest(true);
    ASSERT_TRUE(writeTrueColourBitmap(PicturePath(testPath, 1), 10, 10));
    const QString other = dir.filePath(QStringLiteral("other"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(other) && QDir().mkpath(elsewhere));
    ASSERT_TRUE(writeBytes(elsewhere + QStringLiteral("/existing.bmp"), "outside"));
    const QString converted = other + QStringLiteral("/t.tsf");
    const QString link = PicturePath(converted, 1);
    const struct
    {
        const char *leadsTo;
        bool replacing;
        const char *said;
    } cases[] = {
        {"../elsewhere/created.bmp", false, "Файлы рисунков уже есть"},
        {"../elsewhere/created.bmp", true, "символическая ссылка"},
        {"../elsewhere/existing.bmp", true, "символическая ссылка"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.leadsTo) + (c.replacing ? ", replacing" : ""));
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(QString::fromLatin1(c.leadsTo), link));
        const QString before = entryOf(link);
        QStringList command{QStringLiteral("convert"), testPath, converted};
        if (c.replacing)
            command.insert(1, QStringLiteral("--replace-pictures"));
        const MeasuredRun run = runMeasured(command, errFile);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.said.contains(QString::fromUtf8(c.said))) << run.said.toStdString();
        EXPECT_EQ(entryOf(link), before);
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList{"existing.bmp"});
        EXPECT_EQ(readBytes(elsewhere + QStringLiteral("/existing.bmp")), "outside");
        EXPECT_FALSE(QFileInfo::exists(converted));
    }
}

// Ten questions whose pictures are 8000 × 6000 points (one file of 144 MB under ten names, as
// hard links): each is read at its printed size only, so the print holds no whole one.
TEST_F(ToolTarget, hugePicturesPrintAtTheirPrintedSize)
{
    constexpr qint32 Count = 10;
    TTest test = freshTest(Count, testPath);
    const QString picture = dir.filePath(QStringLiteral("huge.bmp"));
    ASSERT_TRUE(writeTrueColourBitmap(picture, 8000, 6000));
    for (qint32 n = 1; n <= Count; ++n) {
        test.question(n).HasImage = true;
        ASSERT_EQ(
            ::link(encoded(picture).constData(), encoded(PicturePath(testPath, n)).constData()), 0);
    }
    ASSERT_TRUE(writeBytes(testPath, testFileBytes(test)));
    const MeasuredRun run = runMeasured(
        {QStringLiteral("print"), testPath, QStringLiteral("-o"), dir.filePath("t.pdf")}, errFile);
    EXPECT_EQ(run.exitCode, 0) << run.said.toStdString();
    EXPECT_FALSE(run.said.contains(QStringLiteral("без рисунка"))) << run.said.toStdString();
    EXPECT_LT(run.peakMiB, 192 * SanitizedMemoryFactor) << "a whole picture decoded takes 183 MiB";
}

namespace {

// What can stand where a ticked question's picture file belongs, and what the picture reader
// says of it; %1 is the file's path.
struct PictureFileCase
{
    const char *what;
    bool needsRoot;
    std::function<bool(const QString &path)> make;
    Rule rule;         // of the check's problem; unused when the picture is read
    const char *check; // what the check says of question 1; "" for nothing
    const char *print; // why print leaves the picture out; "" when it prints it
};

void PrintTo(const PictureFileCase &c, std::ostream *out)
{
    *out << c.what;
}

const char *const NotRegular = "Cannot open file \"%1\". Not a regular file";

// Leads out of the test's folder into a sibling folder that holds the target.
QString besideTheFolder(const QString &path, const QString &name)
{
    const QString elsewhere = QFileInfo(path).absolutePath() + QStringLiteral("/../elsewhere");
    QDir().mkpath(elsewhere);
    return elsewhere + u'/' + name;
}

const PictureFileCase PictureFileCases[] = {
    {"a pipe", false, makePipe, Rule::UnreadablePicture, NotRegular, NotRegular},
    {"a device node", true, makeDeviceNode, Rule::UnreadablePicture, NotRegular, NotRegular},
    {"a link to an endless device", false,
     [](const QString &p) { return QFile::link(QStringLiteral("/dev/zero"), p); },
     Rule::UnreadablePicture, NotRegular, NotRegular},
    {"a link out of the folder to a pipe", false,
     [](const QString &p) {
         const QString pipe = besideTheFolder(p, QStringLiteral("pipe"));
         return makePipe(pipe) && QFile::link(pipe, p);
     },
     Rule::UnreadablePicture, NotRegular, NotRegular},
    {"a folder", false, [](const QString &p) { return QDir().mkdir(p); }, Rule::UnreadablePicture,
     "Cannot open file \"%1\". file to open is a directory",
     "Cannot open file \"%1\". file to open is a directory"},
    {"a link to nowhere", false, makeLinkToNowhere, Rule::TickedPictureMissing, "", "нет файла %1"},
    {"a link in a loop", false, makeLinkInALoop, Rule::TickedPictureMissing, "", "нет файла %1"},
    {"a bitmap cut short", false,
     [](const QString &p) { return writeTrueColourBitmap(p, 1000, 1000, false); },
     Rule::UnreadablePicture, "Bitmap image is not valid", "Bitmap image is not valid"},
    {"a bitmap declaring more points than the reader holds", false,
     [](const QString &p) { return writeTrueColourBitmap(p, 20000, 20000, false); },
     Rule::UnreadablePicture, "Рисунок слишком велик: 20000 × 20000 точек",
     "Рисунок слишком велик: 20000 × 20000 точек"},
    {"a file shorter than a bitmap header", false,
     [](const QString &p) { return writeBytes(p, "BM"); }, Rule::UnreadablePicture,
     "Stream read error", "Stream read error"},
    {"words that are no bitmap", false,
     [](const QString &p) { return writeBytes(p, "no picture, only words"); },
     Rule::UnreadablePicture, "Bitmap image is not valid", "Bitmap image is not valid"},
    {"a good picture", false, [](const QString &p) { return writeTrueColourBitmap(p, 10, 10); },
     Rule::UnreadablePicture, "", ""},
    {"a link out of the folder to a good picture", false,
     [](const QString &p) {
         const QString good = besideTheFolder(p, QStringLiteral("good.bmp"));
         return writeTrueColourBitmap(good, 10, 10) && QFile::link(good, p);
     },
     Rule::UnreadablePicture, "", ""},
    {"an empty file", false, [](const QString &p) { return writeBytes(p, ""); },
     Rule::UnreadablePicture, "", ""},
};

class CheckedPicture : public testing::TestWithParam<PictureFileCase>
{
protected:
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("test"));
    QString testPath = folder + QStringLiteral("/t.tsf");
    QString errFile = dir.filePath(QStringLiteral("said"));
    QString picture = PicturePath(testPath, 1);

    void SetUp() override
    {
        if (GetParam().needsRoot && !isRoot())
            GTEST_SKIP() << "a device node needs root";
        ASSERT_TRUE(QDir().mkpath(folder));
        TTest test = freshTest(2, testPath);
        test.question(1).HasImage = true;
        ASSERT_TRUE(writeBytes(testPath, testFileBytes(test)));
        ASSERT_TRUE(GetParam().make(picture));
    }

    // What the check says of question 1, as its problem's text; nothing when it is read.
    QString checkSays() const
    {
        const char *missing = "отмечено «Наличие рисунка», но файла bitmap1.bmp рядом с тестом нет";
        const char *unreadable = "отмечено «Наличие рисунка», но файл bitmap1.bmp не читается как "
                                 "рисунок: ";
        if (GetParam().rule == Rule::TickedPictureMissing)
            return QString::fromUtf8(missing);
        const QString reason = QString::fromUtf8(GetParam().check);
        return reason.isEmpty() ? QString() : QString::fromUtf8(unreadable) + reason.arg(picture);
    }
};

} // namespace

// The check names question 1's picture with the reader's own reason, as print leaves it out,
// without waiting on a pipe; it says nothing of a picture print prints.
TEST_P(CheckedPicture, isNamedAsPrintNamesIt)
{
    const QString before = entryOf(picture);
    const MeasuredRun check = runMeasured({QStringLiteral("check"), testPath}, errFile);
    EXPECT_EQ(check.exitCode, 0) << check.said.toStdString();
    QStringList aboutIt = check.out.split(u'\n').filter(QStringLiteral(": вопрос 1: "));
    const QString said = checkSays();
    EXPECT_EQ(aboutIt, said.isEmpty()
                           ? QStringList()
                           : QStringList{testPath + QStringLiteral(": вопрос 1: ") + said});

    const MeasuredRun print = runMeasured(
        {QStringLiteral("print"), testPath, QStringLiteral("-o"), dir.filePath("t.pdf")}, errFile);
    EXPECT_EQ(print.exitCode, 0) << print.said.toStdString();
    const QString why = QString::fromUtf8(GetParam().print);
    if (why.isEmpty())
        EXPECT_FALSE(print.said.contains(QStringLiteral("без рисунка")))
            << print.said.toStdString();
    else
        EXPECT_TRUE(print.said.contains(QStringLiteral("Вопрос 1 напечатан без рисунка: ") +
                                        why.arg(picture)))
            << print.said.toStdString();
    EXPECT_EQ(entryOf(picture), before);
}

// The rules, given what the picture room makes of the file, list the same problem, and the
// reader that decodes the whole picture refuses it in the same words.
TEST_P(CheckedPicture, rulesGiveTheReadersReason)
{
    const TTest test = readWholeTest(testPath);
    std::vector<Problem> problems = checkTest(test, picturesBeside(test));
    std::erase_if(problems, [](const Problem &p) { return p.question != 1; });
    const QString said = checkSays();
    std::vector<Problem> expected;
    if (!said.isEmpty())
        expected.push_back({GetParam().rule, 1, 0, said});
    EXPECT_EQ(problems, expected);

    const QString reason = QString::fromUtf8(GetParam().check).arg(picture);
    try {
        const std::optional<QImage> read = loadQuestionPicture(testPath, 1);
        EXPECT_EQ(read.has_value(), GetParam().rule != Rule::TickedPictureMissing);
        EXPECT_TRUE(reason.isEmpty()) << "read, but the check says " << reason.toStdString();
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), reason);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, CheckedPicture, testing::ValuesIn(PictureFileCases),
                         [](const auto &entry) { return caseNameOf(entry.param.what); });
