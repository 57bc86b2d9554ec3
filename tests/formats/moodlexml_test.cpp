/*
 * Checks three things: reading Moodle XML quizzes into questions, converting between HTML and
 * plain text, and writing a test out as Moodle XML. Input comes from stored files through
 * readFixture, or from short quizzes built in place, often by oneQuestion, and goes to
 * readMoodleXml. The result separates the questions taken from the problems that name refused ones
 * and the notes about things left out; a file refused as a whole arrives as an AppError instead,
 * which messageOf and measureRead turn into text. Inputs built to exhaust memory go through
 * measureRead, which also reports how far the peak grew. Writer tests inspect the bytes with Qt's
 * XML reader, compare them with a stored file, or read them back.
 */
#include "formats/common/htmltext.h"
#include "formats/moodlexml/moodlepictures.h"
#include "formats/moodlexml/moodlexmlreader.h"
#include "formats/moodlexml/moodlexmlwriter.h"
#include "model/apperror.h"
#include "model/linebreaks.h"
#include "tests/support/hostilequizzes.h"
#include "tests/support/qtprinters.h"
#include "tests/support/residentmemory.h"
#include "tests/support/testbuilders.h"
#include "tests/support/testfiles.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

ImportResult readFixture(const QString &name)
{
    // The bare name, not this path, is passed on to the reader, because the reader quotes the name
    // it is given in its messages.
    const QString path = testDataPath(QStringLiteral("../formats/data/moodlexml/") + name);
    return readMoodleXml(readBytes(path), name);
}

// A quiz of one question of the given type and body.
QByteArray oneQuestion(const QByteArray &body, const QByteArray &type = "multichoice")
{
    return "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"" + type + "\">\n" + body +
           "\n</question>\n</quiz>\n";
}

// Gives the text of the AppError that refuses the whole file. When nothing is thrown it returns a
// marker that equals no expected message, so the comparison fails and prints the marker.
QString messageOf(const QByteArray &bytes)
{
    try {
        readMoodleXml(bytes, QStringLiteral("quiz.xml"));
    } catch (const AppError &error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

// Images of different formats never compare equal in Qt, so both sides of a comparison are brought
// to one format first. A null image stays null, which lets questions without a picture be compared
// in the same way.
QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Reads bytes and says how much the process's peak memory grew.
struct Measured
{
    qint64 grownKiB = 0;
    // Empty when the read ended in an AppError; message then holds its text.
    std::optional<ImportResult> result;
    QString message;
};

// The peak belongs to the whole process and does not fall when memory is freed, so it also catches
// large buffers that live only during the read. An AppError is an expected outcome and is kept as
// text, so the growth is measured for refused files too.
Measured measureRead(const QByteArray &bytes)
{
    Measured measured;
    // The caller has already built the input, so resetting the peak here leaves that work out of
    // the measured growth.
    const qint64 before = resetPeakResidentKiB();
    try {
        measured.result = readMoodleXml(bytes, QStringLiteral("quiz.xml"));
    } catch (const AppError &error) {
        measured.message = error.message();
    }
    measured.grownKiB = peakResidentKiB() - before;
    return measured;
}

// 64 MiB expressed in KiB, that is 65,536, times the factor from the memory helper.
constexpr qint64 BoundedGrowthKiB = 64 * 1024 * SanitizedMemoryFactor;

} // namespace

TEST(MoodleXmlRead, answersWithPositiveFractionAreCorrect)
{
    const ImportResult result = readFixture(QStringLiteral("multichoice.xml"));
    // The checks below index into the list, so a wrong count has to stop the test here.
    ASSERT_EQ(result.questions.size(), 3u);
    EXPECT_TRUE(result.problems.empty());

    const TQuestion &single = result.questions[0].question;
    EXPECT_EQ(result.questions[0].line, 6);
    EXPECT_EQ(single.Index, 1);
    EXPECT_EQ(single.QText, QStringLiteral("Сколько будет 2 + 2?"));
    EXPECT_EQ(single.ACount, 3);
    // The key lists the numbers of the right answers, counted from 1, with a semicolon after each.
    // Answers is counted from 0, so key 1; means Answers[0] and key 2;3; means Answers[1] and
    // Answers[2].
    EXPECT_EQ(single.ARight, QStringLiteral("1;"));
    EXPECT_EQ(single.Answers[2], QStringLiteral("22"));

    const TQuestion &two = result.questions[1].question;
    EXPECT_EQ(result.questions[1].line, 14);
    EXPECT_EQ(two.Index, 2);
    EXPECT_EQ(two.ACount, 4);
    EXPECT_EQ(two.ARight, QStringLiteral("2;3;"));
    EXPECT_EQ(two.Answers[0], QStringLiteral("Никто"));
    EXPECT_EQ(two.Answers[3], QStringLiteral("Отец Гранта"));

    const TQuestion &three = result.questions[2].question;
    EXPECT_EQ(three.QText, QStringLiteral("Простые числа"));
    EXPECT_EQ(three.ACount, 5);
    EXPECT_EQ(three.ARight, QStringLiteral("1;2;4;"));
}

TEST(MoodleXmlRead, firstCategoryIsKept)
{
    EXPECT_EQ(readFixture(QStringLiteral("multichoice.xml")).category,
              QStringLiteral("$course$/Физика/Механика"));
}

// The two answers come out in the same order and wording for both questions, and the key alone
// carries which one is right: 1; for true, 2; for false. A question of this type without those two
// answers is listed as a problem and does not stop the others.
TEST(MoodleXmlRead, trueFalseBecomesVernoThenNeverno)
{
    const ImportResult result = readFixture(QStringLiteral("truefalse.xml"));
    ASSERT_EQ(result.questions.size(), 2u);
    for (const ImportedQuestion &taken : result.questions) {
        EXPECT_EQ(taken.question.ACount, 2);
        EXPECT_EQ(taken.question.Answers[0], QStringLiteral("Верно"));
        EXPECT_EQ(taken.question.Answers[1], QStringLiteral("Неверно"));
    }
    EXPECT_EQ(result.questions[0].question.ARight, QStringLiteral("1;"));
    EXPECT_EQ(result.questions[1].question.ARight, QStringLiteral("2;"));
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 13);
    EXPECT_EQ(result.problems[0].reason,
              QStringLiteral("в вопросе «Верно/Неверно» нет ответов true и false"));
}

TEST(MoodleXmlRead, htmlAndCdataBecomePlainLines)
{
    const ImportResult result = readFixture(QStringLiteral("html.xml"));
    ASSERT_EQ(result.questions.size(), 3u);
    const TQuestion &html = result.questions[0].question;
    // A stored question text separates its lines with CR LF, whatever separated them in the
    // source.
    EXPECT_EQ(html.QText, QStringLiteral("Первая строка\r\nвторая\r\nТретья «в кавычках» & 5 < 7"));
    EXPECT_EQ(html.Answers[0], QStringLiteral("ответ жирный"));
    EXPECT_EQ(html.Answers[1], QStringLiteral("раз два"));
    EXPECT_EQ(result.questions[1].question.QText,
              QStringLiteral("Экранированный & текст\r\nвторая строка"));
    // These characters would close a CDATA section, yet they have to come through as ordinary
    // text.
    EXPECT_EQ(result.questions[2].question.QText, QStringLiteral("a ]]> b"));
    EXPECT_TRUE(result.notes.isEmpty()) << result.notes.join(u'\n').toStdString();
}

TEST(MoodleXmlRead, droppedFeedbackIsSaidOnce)
{
    const ImportResult result = readFixture(QStringLiteral("feedback.xml"));
    EXPECT_EQ(result.questions.size(), 2u);
    // Notes are collected for the file as a whole: two questions are taken, but the feedback is
    // mentioned once.
    ASSERT_EQ(result.notes.size(), 1);
    EXPECT_TRUE(result.notes[0].contains(QStringLiteral("Отзывы")))
        << result.notes[0].toStdString();
}

TEST(MoodleXmlRead, eachQuestionNotTakenIsListedWithItsLine)
{
    const ImportResult result = readFixture(QStringLiteral("refused.xml"));
    ASSERT_EQ(result.questions.size(), 1u);
    EXPECT_EQ(result.questions[0].question.QText, QStringLiteral("Хороший"));
    // Index counts the questions taken, not their place in the file: five were refused before this
    // one, and it still gets number 1.
    EXPECT_EQ(result.questions[0].question.Index, 1);
    EXPECT_EQ(result.questions[0].line, 23);

    const std::vector<std::pair<qint64, QString>> expected{
        {3, QStringLiteral("ответов 7, а у вопроса их может быть не больше шести")},
        {13, QStringLiteral("ответов 1, а у вопроса их должно быть не меньше двух")},
        {17,
         QStringLiteral("вопрос типа «Короткий ответ» (shortanswer) — не вопрос с выбором ответа")},
        {21, QStringLiteral("вопрос типа «Эссе» (essay) — не вопрос с выбором ответа")},
        {22,
         QStringLiteral("вопрос типа «На соответствие» (matching) — не вопрос с выбором ответа")},
        {28, QStringLiteral("доля ответа 1 «много» — не число")},
        {33, QStringLiteral("ни один ответ не верен: нет ответа с долей 100 %")},
    };
    ASSERT_EQ(result.problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.problems[i].line, expected[i].first) << i;
        EXPECT_EQ(result.problems[i].reason, expected[i].second) << i;
    }
}

TEST(MoodleXmlRead, firstPictureOfEachFormIsTaken)
{
    const ImportResult result = readFixture(QStringLiteral("pictures.xml"));
    ASSERT_EQ(result.questions.size(), 8u);

    // The corner pixels differ in colour, so a picture that was flipped or had its red and blue
    // swapped would be noticed.
    const QImage png = rgb(result.questions[0].picture);
    ASSERT_EQ(png.size(), QSize(3, 2));
    EXPECT_EQ(png.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(png.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(png.pixel(2, 1), qRgb(255, 255, 0));
    EXPECT_TRUE(result.questions[0].question.HasImage);
    EXPECT_EQ(result.questions[0].question.QText, QStringLiteral("PNG"));

    const QImage bmp = rgb(result.questions[1].picture); // the older <image_base64>
    ASSERT_EQ(bmp.size(), QSize(2, 2));
    EXPECT_EQ(bmp.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(bmp.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bmp.pixel(0, 1), qRgb(255, 0, 0));

    EXPECT_EQ(result.questions[2].picture.size(), QSize(1, 1)); // GIF
    EXPECT_EQ(result.questions[3].picture.size(), QSize(4, 4)); // JPEG
    EXPECT_EQ(rgb(result.questions[4].picture), png);           // a data address in the text
    EXPECT_TRUE(result.questions[5].picture.isNull());          // only a web address
    EXPECT_FALSE(result.questions[5].question.HasImage);
    EXPECT_TRUE(result.questions[6].picture.isNull());          // not a picture at all
    EXPECT_EQ(result.questions[7].picture.size(), QSize(1, 1)); // the first of two

    // These belong to the last three questions, in order. A missing or unreadable picture costs
    // the question its picture only, and having several is worth a note even though one was taken.
    const QStringList expectedNotes{
        QStringLiteral("Вопрос на строке 26: картинки, на которую ссылается текст, нет в файле; "
                       "вопрос взят без неё"),
        QStringLiteral("Вопрос на строке 30: картинку не удалось прочитать (нужен PNG, JPEG, "
                       "GIF или BMP); вопрос взят без неё"),
        QStringLiteral("Вопрос на строке 34: картинок несколько, взята первая из читаемых"),
    };
    EXPECT_EQ(result.notes, expectedNotes);
}

// Encodes in memory without touching the disk. PNG is lossless, so what is decoded later can be
// compared point by point.
QByteArray pngOf(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A few kilobytes of PNG may declare 25 million points, which would take 100 MB decoded: the
// header's size is enough to leave it out, before any decoding, and the author is told.
TEST(MoodleXmlRead, pictureDeclaringTooManyPointsIsLeftOutAndSaid)
{
    // At one bit a point this takes about 3 MB here instead of the 100 MB of a full colour image.
    QImage huge(5000, 5000, QImage::Format_Mono);
    // A single value throughout lets the compression bring the file down to a small size.
    huge.fill(0);
    const QByteArray bytes =
        oneQuestion("<questiontext><text>Q</text><file name=\"a.png\" "
                    "encoding=\"base64\">" +
                    pngOf(huge).toBase64() + "</file></questiontext>" + TwoAnswers);
    // Confirms the premise of the test: the file itself is small, so large growth could come only
    // from decoding it.
    ASSERT_LT(bytes.size(), 64 * 1024);
    const Measured measured = measureRead(bytes);
    ASSERT_TRUE(measured.result.has_value()) << measured.message.toStdString();
    ASSERT_EQ(measured.result->questions.size(), 1u);
    EXPECT_TRUE(measured.result->questions[0].picture.isNull());
    EXPECT_FALSE(measured.result->questions[0].question.HasImage);
    ASSERT_EQ(measured.result->notes.size(), 1);
    EXPECT_TRUE(measured.result->notes[0].contains(QStringLiteral("5000 × 5000")))
        << measured.result->notes[0].toStdString();
    // 25 million points at four bytes are about 97,656 KiB, well over the 65,536 KiB allowed when
    // the factor is 1, so decoding the picture would show here.
    EXPECT_LT(measured.grownKiB, BoundedGrowthKiB);
}

// Each picture is held to its own bound and all of one file's to theirs; a picture over either
// is left out with its reason, and the next that fits is still taken.
TEST(MoodlePictureLimits, eachPictureAndTheFilesTogetherAreBounded)
{
    // One object serves the whole loop because it carries the running total. Both bounds are 1000
    // bytes of decoded picture. A refused picture adds nothing to the total: after 400 + 400 = 800
    // the next 400 is turned away, and the 100 bytes of the 5 by 5 picture still fit, giving 900.
    MoodlePictures pictures(PictureLimits{1000, 1000});
    struct Case
    {
        int side; // of a square picture, 4 bytes a point
        bool taken;
        // Part of the note expected, or null when the picture is taken and nothing should be said.
        const char *said;
    };
    const Case cases[] = {
        {10, true, nullptr},             // 400 bytes
        {20, false, "слишком велика"},   // 1600 bytes: over one picture's bound
        {10, true, nullptr},             // 800 bytes so far
        {10, false, "вместе заняли бы"}, // 1200 bytes together
        {5, true, nullptr},              // 900 bytes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side);
        QImage image(c.side, c.side, QImage::Format_ARGB32);
        image.fill(Qt::red);
        MoodleQuestion raw;
        raw.line = 7;
        // The encoded PNG bytes themselves, with no base64 around them.
        raw.pictureFiles = {pngOf(image)};
        QStringList notes;
        const QImage taken = pictures.take(raw, {}, notes);
        EXPECT_EQ(!taken.isNull(), c.taken);
        if (c.said) {
            ASSERT_EQ(notes.size(), 1);
            EXPECT_TRUE(notes[0].contains(QString::fromUtf8(c.said))) << notes[0].toStdString();
        } else {
            EXPECT_EQ(taken.size(), QSize(c.side, c.side));
            EXPECT_TRUE(notes.isEmpty());
        }
    }
}

// The tag is recognised whatever its letter case and outer spaces. A number outside 1 to 1000 is
// ignored with a note, as 0 and 1001 show, while a tag whose ending is not a number passes for an
// ordinary tag and gets no note.
TEST(MoodleXmlRead, secondsComeFromTheTag)
{
    const struct
    {
        QByteArray tags;
        std::optional<qint32> seconds;
        qsizetype notes;
    } cases[] = {
        {"", std::nullopt, 0},
        {"<tags><tag><text>физика</text></tag><tag><text>quorvex-seconds-45</text></tag></tags>",
         45, 0},
        {"<tags><tag><text> Quorvex-Seconds-1000 </text></tag></tags>", 1000, 0},
        {"<tags><tag><text>quorvex-seconds-0</text></tag></tags>", std::nullopt, 1},
        {"<tags><tag><text>quorvex-seconds-1001</text></tag></tags>", std::nullopt, 1},
        {"<tags><tag><text>quorvex-seconds-abc</text></tag></tags>", std::nullopt, 0},
    };
    for (const auto &c : cases) {
        const ImportResult result = readMoodleXml(
            oneQuestion("<questiontext><text>Q</text></questiontext>" + TwoAnswers + c.tags),
            QStringLiteral("quiz.xml"));
        ASSERT_EQ(result.questions.size(), 1u) << c.tags.toStdString();
        EXPECT_EQ(result.questions[0].seconds, c.seconds) << c.tags.toStdString();
        // The question itself has no way to say that no time was given, so an absent value appears
        // there as 0. The optional beside it keeps the difference.
        EXPECT_EQ(result.questions[0].question.Time, c.seconds.value_or(0)) << c.tags.toStdString();
        EXPECT_EQ(result.notes.size(), c.notes) << c.tags.toStdString();
    }
}

TEST(MoodleXmlRead, byteOrderMarkIsSkipped)
{
    // The three bytes of the UTF-8 mark stand ahead of the XML declaration, which otherwise has to
    // be the very start of the document.
    const ImportResult result = readMoodleXml(
        "\xEF\xBB\xBF" +
            oneQuestion("<questiontext><text>С меткой</text></questiontext>" + TwoAnswers),
        QStringLiteral("quiz.xml"));
    ASSERT_EQ(result.questions.size(), 1u);
    EXPECT_EQ(result.questions[0].question.QText, QStringLiteral("С меткой"));
}

TEST(MoodleXmlRead, notMoodleXmlIsRefusedNamingTheLine)
{
    const struct
    {
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"// GIFT\n::Q1:: Вопрос {=да ~нет}\n",
         QStringLiteral("Файл «quiz.xml» не читается как XML: разметка нарушена в строке 1")},
        {"", QStringLiteral("Файл «quiz.xml» не читается как XML: разметка нарушена в строке 1")},
        {"<?xml version=\"1.0\"?>\n\n<quiz\n",
         QStringLiteral("Файл «quiz.xml» не читается как XML: "
                        "разметка нарушена в строке 4")},
        {"<?xml version=\"1.0\"?>\n<html><body/></html>",
         QStringLiteral(
             "Файл «quiz.xml» — не Moodle XML: в строке 2 начинается <html>, а не <quiz>")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(messageOf(c.bytes), c.message) << c.bytes.toStdString();
}

// Once a question has been read, broken markup no longer refuses the file. What was complete is
// kept and the break becomes a problem of the unfinished question.
TEST(MoodleXmlRead, brokenMarkupKeepsTheQuestionsBeforeIt)
{
    const QByteArray bytes = "<quiz>\n<question type=\"multichoice\"><questiontext><text>Целый"
                             "</text></questiontext>" +
                             TwoAnswers + "</question>\n<question type=\"multichoice\">\n<answer>";
    const ImportResult result = readMoodleXml(bytes, QStringLiteral("quiz.xml"));
    ASSERT_EQ(result.questions.size(), 1u);
    EXPECT_EQ(result.questions[0].question.QText, QStringLiteral("Целый"));
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 3);
    EXPECT_TRUE(result.problems[0].reason.startsWith(QStringLiteral("разметка XML нарушена")))
        << result.problems[0].reason.toStdString();
}

TEST(MoodleXmlRead, entityBombIsRefusedWithItsMessage)
{
    // The file is refused because it declares entities at all. The memory check below shows that
    // they are not expanded on the way to the refusal.
    const Measured measured = measureRead(entityBombQuiz());
    EXPECT_FALSE(measured.result.has_value());
    EXPECT_EQ(measured.message,
              QStringLiteral("Файл «quiz.xml» объявляет свои сущности XML (строка 13). Такие файлы "
                             "не читаются: раскрытие сущностей может занять всю память"));
    EXPECT_LT(measured.grownKiB, BoundedGrowthKiB);
}

TEST(MoodleXmlRead, deepNestingIsReadWithinBoundedMemory)
{
    // Qt's reading of nested text overflowed the stack from about 58,000 levels.
    constexpr int Depth = 100000;
    const QByteArray open = QByteArray("<b>").repeated(Depth);
    // The first two cases stand on either side of the limit: 255 nested tags are read and 256 cost
    // the question. The others go far beyond it, closed or not and in different places, since each
    // place may be read or skipped by different code. In the cases with one question and one
    // problem, the deep part must not take the good question with it.
    const struct
    {
        const char *what;
        QByteArray bytes;
        // Zero means that the whole file is refused with a message, so there is no result to
        // count.
        std::size_t questions;
        std::size_t problems;
    } cases[] = {
        {"closed, as deep as a text may go", quizWithSecondQuestionText(nestedTags(255, "глубоко")),
         2, 0},
        {"closed, one level deeper", quizWithSecondQuestionText(nestedTags(256, "глубоко")), 1, 1},
        {"closed, in a question's text", quizWithSecondQuestionText(nestedTags(Depth, "глубоко")),
         1, 1},
        {"never closed, in a question's text", quizWithSecondQuestionText(open), 1, 1},
        {"never closed, inside the quiz", "<quiz>\n" + GoodQuestion + open, 1, 1},
        {"never closed, in an answer's feedback",
         "<quiz>\n" + GoodQuestion + "<question type=\"multichoice\"><answer><feedback>" +
             QByteArray("<feedback>").repeated(Depth),
         1, 1},
        {"instead of a quiz", open, 0, 0},
    };
    for (const auto &c : cases) {
        const Measured measured = measureRead(c.bytes);
        // Checked before the cases part ways, so that it covers the refused file as well.
        EXPECT_LT(measured.grownKiB, BoundedGrowthKiB) << c.what;
        if (c.questions == 0) {
            EXPECT_FALSE(measured.message.isEmpty()) << c.what;
            continue;
        }
        ASSERT_TRUE(measured.result.has_value()) << c.what << measured.message.toStdString();
        EXPECT_EQ(measured.result->questions.size(), c.questions) << c.what;
        EXPECT_EQ(measured.result->problems.size(), c.problems) << c.what;
    }
}

TEST(MoodleXmlRead, tooDeepTextNamesItsQuestion)
{
    // The tags are properly closed, so depth alone is the reason for the refusal.
    const QByteArray deep =
        QByteArray("<i>").repeated(300) + "x" + QByteArray("</i>").repeated(300);
    const ImportResult result = readMoodleXml(
        oneQuestion("<questiontext><text>" + deep + "</text></questiontext>" + TwoAnswers),
        QStringLiteral("quiz.xml"));
    EXPECT_TRUE(result.questions.empty());
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 3);
    EXPECT_EQ(result.problems[0].reason,
              QStringLiteral("текст вложен глубже 256 элементов разметки; вопрос не взят"));
}

TEST(MoodleHtml, browserTextOfHtml)
{
    // The cases pin down what separates lines and what does not. Inline tags join their texts, a
    // double line break leaves an empty line between, and runs of ordinary spaces shrink to one
    // while two non-breaking spaces keep both places. An unknown or unfinished entity and a lone
    // less-than sign stay as written, and a greater-than sign inside a quoted attribute does not
    // end the tag.
    const struct
    {
        QString html;
        QStringList lines;
    } cases[] = {
        {u"<p>один</p><p>два</p>"_qs, {u"один"_qs, u"два"_qs}},
        {u"a<br>b<br/>c<BR />d"_qs, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}},
        {u"a<br><br>b"_qs, {u"a"_qs, u""_qs, u"b"_qs}},
        {u"\n  <p>\n   много\n   пробелов  </p>\n"_qs, {u"много пробелов"_qs}},
        {u"<b>жир</b><i>ный</i> <span style=\"x>y\">текст</span>"_qs, {u"жирный текст"_qs}},
        {u"&#1046;&#x416;&nbsp;&nbsp;&unknown; &amp"_qs, {u"ЖЖ  &unknown; &amp"_qs}},
        {u"x < y и y > z"_qs, {u"x < y и y > z"_qs}},
        {u"до<!-- <p>скрыто</p> -->после"_qs, {u"допосле"_qs}},
        {u"<style>p {}</style><script>var a = '<p>';</script>текст"_qs, {u"текст"_qs}},
        {u"<ul><li>один</li><li>два</li></ul>"_qs, {u"один"_qs, u"два"_qs}},
        {u"<p></p><br>"_qs, {}},
    };
    // The converters separate lines with a bare line feed. The CR LF of stored questions comes
    // later, from storedText.
    for (const auto &c : cases)
        EXPECT_EQ(htmlToText(c.html).text, c.lines.join(u'\n')) << c.html.toStdString();
}

// Plain text keeps more than HTML does: spaces inside a line and empty lines between others
// survive. Only the ends of each line are trimmed, and empty lines at the start and end go. In the
// third case the empty line between the two words stays while those around them vanish.
TEST(MoodleHtml, plainTextLinesAreTrimmedAndOuterEmptyOnesDropped)
{
    const struct
    {
        QString text;
        QString lines;
    } cases[] = {
        {u""_qs, u""_qs},
        {u"один"_qs, u"один"_qs},
        {u"\n\n  один \t\n\n  два\r\n\n"_qs, u"один\n\nдва"_qs},
        {u" \n \n"_qs, u""_qs},
        {u"a  b\nc"_qs, u"a  b\nc"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plainToText(c.text).text, c.lines) << c.text.toStdString();
}

TEST(MoodleHtml, imageSourcesAreCollected)
{
    // Tag and attribute names match in any case and the quotes may be missing. An image with no
    // src still adds an empty entry, and data-src is not taken for src.
    EXPECT_EQ(htmlToText(u"<img alt='x' src=\"a.png\"><IMG SRC=b.gif><img data-src=\"c\">"_qs)
                  .imageSources,
              (QStringList{u"a.png"_qs, u"b.gif"_qs, u""_qs}));
}

// HTML would normally swallow outer and repeated spaces, tabs and empty lines, so textToHtml has
// to write them in a form that htmlToText gives back unchanged. The two functions must be changed
// together.
TEST(MoodleHtml, textSurvivesTheWayThere)
{
    const QString texts[] = {
        u"один"_qs,
        u"  два пробела  в начале, середине и конце  "_qs,
        u"<b>не тег</b> & &amp; ]]> \"кавычки\""_qs,
        u"строка\r\n\r\nпосле пустой\r\nтаб\tвнутри"_qs,
    };
    for (const QString &text : texts) {
        const QString html = textToHtml(text);
        EXPECT_EQ(storedText(htmlToText(html).text), text) << html.toStdString();
    }
}

namespace {

// The fraction attributes of each <answer>, question by question, and each <single>.
struct WrittenQuestion
{
    QStringList fractions;
    QString single;
};

// Uses Qt's reader directly because readMoodleXml turns fractions into a key and would hide the
// written numbers. Answers must appear only within multichoice questions: back() on an empty list
// is undefined.
std::vector<WrittenQuestion> writtenQuestions(const QByteArray &bytes)
{
    std::vector<WrittenQuestion> questions;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Questions of another type, such as one that carries the category, get no entry, so the
        // list lines up with the questions of the test.
        if (xml.name() == u"question" &&
            xml.attributes().value(QLatin1StringView("type")) == u"multichoice")
            questions.emplace_back();
        else if (xml.name() == u"answer")
            questions.back().fractions.append(
                xml.attributes().value(QLatin1StringView("fraction")).toString());
        else if (xml.name() == u"single")
            questions.back().single = xml.readElementText();
    }
    // The loop ends on an error just as it does at the end of the document, so this check tells
    // the two apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return questions;
}

} // namespace

// With several right answers, each earns 100 divided by their number, and each wrong one loses 100
// divided by the number of wrong ones. For five answers with key 1;5; that is 50 for each right
// one and -33.33333 for each of three wrong ones, which sums to about zero. With one right answer
// the others get 0, since only one can be chosen. Where all six are right there is nothing to
// lose.
TEST(MoodleXmlWrite, fractionsLetTickingEverythingEarnNothing)
{
    const struct
    {
        qint32 answers;
        QString key;
        QString single;
        QStringList fractions;
    } cases[] = {
        {2, u"1;"_qs, u"true"_qs, {u"100.00000"_qs, u"0.00000"_qs}},
        {4, u"3;"_qs, u"true"_qs, {u"0.00000"_qs, u"0.00000"_qs, u"100.00000"_qs, u"0.00000"_qs}},
        {4,
         u"2;3;"_qs,
         u"false"_qs,
         {u"-50.00000"_qs, u"50.00000"_qs, u"50.00000"_qs, u"-50.00000"_qs}},
        {4,
         u"1;2;4;"_qs,
         u"false"_qs,
         {u"33.33333"_qs, u"33.33333"_qs, u"-100.00000"_qs, u"33.33333"_qs}},
        {6,
         u"1;2;3;4;5;6;"_qs,
         u"false"_qs,
         {u"16.66667"_qs, u"16.66667"_qs, u"16.66667"_qs, u"16.66667"_qs, u"16.66667"_qs,
          u"16.66667"_qs}},
        {6,
         u"6;"_qs,
         u"true"_qs,
         {u"0.00000"_qs, u"0.00000"_qs, u"0.00000"_qs, u"0.00000"_qs, u"0.00000"_qs,
          u"100.00000"_qs}},
        {5,
         u"1;5;"_qs,
         u"false"_qs,
         {u"50.00000"_qs, u"-33.33333"_qs, u"-33.33333"_qs, u"-33.33333"_qs, u"50.00000"_qs}},
    };
    // One question per case. Questions are counted from 1 and cases from 0, hence the n - 1 below.
    TTest test = freshTest(std::size(cases), QString());
    for (qint32 n = 1; n <= test.QCount; ++n) {
        test.question(n).ACount = cases[n - 1].answers;
        test.question(n).ARight = cases[n - 1].key;
    }
    const std::vector<WrittenQuestion> written = writtenQuestions(moodleXmlBytes(test, {}).bytes);
    ASSERT_EQ(written.size(), std::size(cases));
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].fractions, cases[i].fractions) << i;
        EXPECT_EQ(written[i].single, cases[i].single) << i;
    }
}

TEST(MoodleXmlWrite, smallTestMatchesTheStoredFile)
{
    TTest test = freshTest(2, QString());
    // The slash in the name is also the character that separates the levels of a category.
    test.TestName = QStringLiteral("Контрольная 1/2");
    test.TestDisc = QStringLiteral("Физика");
    test.question(1).QText = QStringLiteral("Первая строка\r\nвторая <не тег>");
    test.question(1).ACount = 3;
    test.question(1).ARight = QStringLiteral("1;3;");
    test.question(1).Answers[2] = QStringLiteral("A & B");
    test.question(2).Time = 90;
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    // Pictures go by question, counted from 0: question 1 has a null image and question 2 the
    // small picture.
    const QByteArray written = moodleXmlBytes(test, {QImage(), picture}).bytes;
    const QString golden = testDataPath(QStringLiteral("../formats/data/moodlexml/written.xml"));
    // Compared byte for byte, so a change in indentation, attribute order or number format fails
    // here until the stored file is updated to match.
    EXPECT_EQ(written, readBytes(golden));
}

// XML cannot hold them even as references, and a test's name held them before its first save.
TEST(MoodleXmlWrite, controlCharactersOfTheCategoryAreLeftOut)
{
    TTest test = largestTest(QString(), 1);
    // The category is the course marker, then the subject, then the test's name. Each of the two
    // parts holds a control character, so both must be filtered.
    test.TestDisc = QStringLiteral("Фи\x1Fзика");
    test.TestName = QStringLiteral("Тест\x02 <а>"); // the markup makes it CDATA
    const ImportResult result =
        readMoodleXml(moodleXmlBytes(test, {}).bytes, QStringLiteral("round.xml"));
    EXPECT_TRUE(result.problems.empty()) << result.problems.size();
    EXPECT_EQ(result.category, QStringLiteral("$course$/Физика/Тест <а>"));
    EXPECT_EQ(result.questions.size(), 1u);
}

TEST(MoodleXmlWrite, roundTripKeepsQuestionsKeysSecondsAndPictures)
{
    TTest test = largestTest(QString(), 12);
    // Spaces at the start, an empty line, text that looks like markup, the end of a CDATA section
    // and a tab: each would be altered if written without care.
    test.question(1).QText = QStringLiteral("  отступ\r\n\r\n<b>&amp;</b> ]]> \tтаб  двойной");
    test.question(2).ARight = QStringLiteral("1;2;3;4;5;6;");
    // Two is the fewest answers the reader accepts; the question before has all six of its answers
    // right.
    test.question(3).ACount = 2;
    test.question(3).ARight = QStringLiteral("2;");
    // The smallest and the largest time, to check both ends of the accepted range.
    test.question(4).Time = 1;
    test.question(5).Time = MaxTime;
    std::vector<QImage> pictures(std::size_t(test.QCount));
    QImage opaque(7, 5, QImage::Format_RGB32);
    // Each point gets its own colour, and the largest values are 180, 200 and 100, so none wraps
    // past 255.
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            opaque.setPixel(x, y, qRgb(x * 30, y * 50, (x + y) * 10));
    pictures[0] = opaque;
    // A picture with a palette, mirrored so that it cannot be mistaken for the first one if
    // pictures changed places.
    pictures[6] = opaque.mirrored(true, false).convertToFormat(QImage::Format_Indexed8);
    pictures[11] = opaque.scaled(40, 3);

    const QByteArray bytes = moodleXmlBytes(test, pictures).bytes;
    const ImportResult result = readMoodleXml(bytes, QStringLiteral("round.xml"));
    EXPECT_TRUE(result.problems.empty());
    EXPECT_TRUE(result.notes.isEmpty()) << result.notes.join(u'\n').toStdString();
    EXPECT_EQ(result.category, QStringLiteral("$course$/Русский язык/Большой тест а"));
    ASSERT_EQ(result.questions.size(), std::size_t(test.QCount));
    for (qint32 n = 1; n <= test.QCount; ++n) {
        const TQuestion &original = test.question(n);
        const ImportedQuestion &read = result.questions[std::size_t(n) - 1];
        EXPECT_EQ(read.question.Index, n);
        EXPECT_EQ(read.question.QText, original.QText) << n;
        EXPECT_EQ(read.question.ACount, original.ACount) << n;
        EXPECT_EQ(read.question.ARight, original.ARight) << n;
        // Places beyond ACount are not part of the question and are not compared; question 3 was
        // cut down to two.
        for (qint32 k = 0; k < original.ACount; ++k)
            EXPECT_EQ(read.question.Answers[k], original.Answers[k]) << n << ' ' << k;
        // An empty optional equals no number, so this also requires that a time was written for
        // each question. A question with time 0 would fail here.
        EXPECT_EQ(read.seconds, original.Time) << n;
        EXPECT_EQ(rgb(read.picture), rgb(pictures[std::size_t(n) - 1])) << n;
    }
}
