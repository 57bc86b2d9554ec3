/*
 * Checks that an attempt written as JSON reads back unchanged, that malformed files are refused
 * with an exact reason, and that the signature depends on the content and not on the layout. Most
 * tests take the twoAnswered fixture, turn it into bytes with attemptJson, change the bytes or the
 * parsed object, and give the result to readAttempt. Its reading holds an attempt or a refusal,
 * and checkSignature then judges that reading under a password. Qt's own JSON reader is the
 * reference for what a file means. The last tests cover files on disk, their names, the results
 * folder and the digest.
 */
#include "attempt/attemptfile.h"
#include "attempt/signature.h"
#include "model/apperror.h"
#include "tests/attempt/attemptfixtures.h"
#include "tests/support/testfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Bytes that are not a JSON object give an empty object here, so a writer that produced them would
// show up as failed field checks and not as a crash.
QJsonObject parsed(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// The empty password leaves the signature out, so an edited file is refused for its own content.
// The edit gets the top-level object by reference and has to put back any nested object it
// changes.
QByteArray edited(const Attempt &attempt, const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject o = parsed(attemptJson(attempt, QString()));
    edit(o);
    return QJsonDocument(o).toJson();
}

TEST(AttemptFile, writtenFieldsAreTheFormatsFields)
{
    Attempt attempt = twoAnswered();
    const QJsonObject o = parsed(attemptJson(attempt, QString()));
    EXPECT_EQ(o.value("format").toString(), "quorvex-attempt-1");
    EXPECT_EQ(o.value("source").toString(), "computer");
    EXPECT_EQ(o.value("test").toObject().value("questionCount").toInt(), 3);
    EXPECT_EQ(o.value("student").toObject().value("class").toString(), "9Б");
    EXPECT_EQ(o.value("started").toString(), "2026-12-21T09:30:00+03:00");
    // A missing member would be Undefined, for which isNull is false, so this also proves that the
    // key is written, with null, while the attempt is in progress.
    EXPECT_TRUE(o.value("finished").isNull());
    EXPECT_EQ(o.value("state").toString(), "in-progress");
    // The array follows the order of showing and not the order of the test: place 0 is question 2,
    // shown first, and place 1 is question 1, shown second. Edits below that name place 1
    // therefore concern question 1.
    const QJsonObject first = o.value("questions").toArray().at(0).toObject();
    EXPECT_EQ(first.value("index").toInt(), 2);
    EXPECT_EQ(first.value("answerOrder").toArray(), QJsonArray({3, 1, 4, 2}));
    EXPECT_EQ(first.value("chosen").toArray(), QJsonArray({1, 3}));
    EXPECT_EQ(first.value("seconds").toInt(), 41);
    EXPECT_EQ(o.value("gradeName").toString(), "Удовлетворительно");
    EXPECT_FALSE(o.contains("signature")) << "no password, no signature";
    // Fields older files lack are left out when they say nothing.
    EXPECT_FALSE(first.contains("pictureShown"));
    EXPECT_FALSE(o.contains("onScreen"));
}

TEST(AttemptFile, aPictureNotShownAndTheQuestionOnScreenReadBack)
{
    Attempt attempt = withQuestionOnScreen(twoAnswered());
    attempt.questions[1].pictureShown = false;
    const QByteArray bytes = attemptJson(attempt, QStringLiteral("секрет"));
    const QJsonObject o = parsed(bytes);
    const QJsonArray questions = o.value("questions").toArray();
    EXPECT_FALSE(questions.at(0).toObject().contains("pictureShown"));
    // Compared as a QJsonValue because toBool would turn a missing member into false as well and
    // hide that it was not written.
    EXPECT_EQ(questions.at(1).toObject().value("pictureShown"), QJsonValue(false));
    EXPECT_EQ(o.value("onScreen").toObject(),
              QJsonObject({{"index", 3},
                           {"shownAs", 3},
                           {"answerOrder", QJsonArray({2, 1})},
                           {"shownAt", "2026-12-21T09:31:41+03:00"}}));

    const AttemptReading reading = readAttempt(bytes);
    ASSERT_TRUE(reading.attempt) << reading.refusal.toStdString();
    EXPECT_EQ(reading.attempt->questions, attempt.questions);
    EXPECT_EQ(reading.attempt->onScreen, attempt.onScreen);
    // QDateTime compares moments, so 09:31:41+03:00 equals 06:31:41 UTC and the comparison above
    // would pass with the offset lost. The offset needs its own check.
    EXPECT_EQ(reading.attempt->onScreen->shownAt.offsetFromUtc(), 3 * 3600);
    EXPECT_EQ(checkSignature(reading, QStringLiteral("секрет")), SignatureCheck::Holds);
}

TEST(AttemptFile, everySourceAndStateReadsBack)
{
    // Three pairs and not the nine combinations: each source and each state listed here is written
    // and read once, as neither is expected to depend on the other.
    const std::pair<AttemptSource, AttemptState> cases[] = {
        {AttemptSource::Computer, AttemptState::InProgress},
        {AttemptSource::Preview, AttemptState::Finished},
        {AttemptSource::Sheet, AttemptState::Interrupted}};
    for (const auto &[source, state] : cases) {
        Attempt attempt = twoAnswered();
        attempt.source = source;
        attempt.state = state;
        // An attempt in progress must have no end time and an ended one must have it, or the
        // reader refuses the file. Here the end is 101 seconds after 09:30:00, that is 09:31:41.
        if (state != AttemptState::InProgress)
            attempt.finished = attempt.started.addSecs(101);
        const AttemptReading reading = readAttempt(attemptJson(attempt, QStringLiteral("п")));
        ASSERT_TRUE(reading.attempt) << reading.refusal.toStdString();
        const Attempt &back = *reading.attempt;
        EXPECT_EQ(back.source, source);
        EXPECT_EQ(back.state, state);
        EXPECT_EQ(back.finished, attempt.finished);
        EXPECT_EQ(back.started, attempt.started);
        EXPECT_EQ(back.started.offsetFromUtc(), 3 * 3600);
        EXPECT_EQ(back.questions, attempt.questions);
        EXPECT_EQ(back.student.surname, attempt.student.surname);
        EXPECT_EQ(back.student.className, attempt.student.className);
        EXPECT_EQ(back.test.sha256, attempt.test.sha256);
        EXPECT_EQ(back.correctCount, 1);
        EXPECT_EQ(back.grade, 3);
    }
}

// One way to spoil a good file. The refusal is the whole message and is compared exactly, so a
// changed wording fails the test as well as a missed error.
struct RefusalCase
{
    const char *what;
    std::function<void(QJsonObject &)> edit;
    QString refusal;
};

// i is the place in the array and not the question's number. Qt hands out copies of JSON values,
// so the changed question must go back into the array and the array back into o; without either
// step the edit would be lost.
void setQuestionField(QJsonObject &o, int i, const QString &name, const QJsonValue &value)
{
    QJsonArray questions = o.value("questions").toArray();
    QJsonObject q = questions.at(i).toObject();
    q.insert(name, value);
    questions.replace(i, q);
    o.insert("questions", questions);
}

// Needs an onScreen object in o already. Without one toObject gives an empty object, and the file
// could be refused for the members it lacks and not for the one under test.
void setOnScreenField(QJsonObject &o, const QString &name, const QJsonValue &value)
{
    QJsonObject onScreen = o.value("onScreen").toObject();
    onScreen.insert(name, value);
    o.insert("onScreen", onScreen);
}

TEST(AttemptFile, malformedFilesAreRefusedWithTheirReason)
{
    // The file they edit is an attempt in progress: questions 2 and 1 answered in places 1 and 2,
    // question 3 on screen in place 3. Only one refusal is reported, so where an edit breaks two
    // rules the expected text also fixes which is checked first. Setting the state to finished,
    // for example, leaves both a missing end time and a question on screen, and the end time is
    // named.
    const RefusalCase cases[] = {
        {"another format", [](QJsonObject &o) { o.insert("format", "quorvex-attempt-2"); },
         "Файл другого формата"},
        {"no format", [](QJsonObject &o) { o.remove("format"); }, "Файл другого формата"},
        {"unknown source", [](QJsonObject &o) { o.insert("source", "tablet"); },
         "Поле «source» отсутствует или неверно"},
        {"no student", [](QJsonObject &o) { o.remove("student"); },
         "Поле «student» отсутствует или неверно"},
        {"count as text", [](QJsonObject &o) { o.insert("correctCount", "1"); },
         "Поле «correctCount» отсутствует или неверно"},
        {"time without offset", [](QJsonObject &o) { o.insert("started", "2026-12-21T09:30:00"); },
         "Поле «started» отсутствует или неверно"},
        {"finished time while in progress",
         [](QJsonObject &o) { o.insert("finished", "2026-12-21T09:40:00+03:00"); },
         "Поле «finished» отсутствует или неверно"},
        {"finished without a time", [](QJsonObject &o) { o.insert("state", "finished"); },
         "Поле «finished» отсутствует или неверно"},
        {"answer 7", [](QJsonObject &o) { setQuestionField(o, 0, "chosen", QJsonArray{7}); },
         "Номер ответа вне 1–6 в вопросе 2"},
        {"answer 0",
         [](QJsonObject &o) {
             // Answer numbers start at 1, so 0 does not mean the first answer. The message names
             // question 1 because that is the one in place 1.
             setQuestionField(o, 1, "answerOrder", QJsonArray{0, 1});
         },
         "Номер ответа вне 1–6 в вопросе 1"},
        {"answer 1.5", [](QJsonObject &o) { setQuestionField(o, 0, "chosen", QJsonArray{1.5}); },
         "Номер ответа вне 1–6 в вопросе 2"},
        {"answer twice",
         [](QJsonObject &o) {
             // Answer 3 is among those shown for question 2, whose order is 3, 1, 4, 2, so the
             // repeat is the only thing wrong here.
             setQuestionField(o, 0, "chosen", QJsonArray{3, 3});
         },
         "Ответ 3 записан дважды в вопросе 2"},
        {"answer not shown",
         [](QJsonObject &o) { setQuestionField(o, 1, "chosen", QJsonArray{4}); },
         "Ответ 4 вопроса 1 не был показан"},
        {"question twice", [](QJsonObject &o) { setQuestionField(o, 1, "index", 2); },
         "Вопрос 2 записан дважды"},
        {"position twice", [](QJsonObject &o) { setQuestionField(o, 1, "shownAs", 1); },
         "Два вопроса показаны 1-м"},
        {"position past the count", [](QJsonObject &o) { setQuestionField(o, 1, "shownAs", 4); },
         "Поле «shownAs» отсутствует или неверно"},
        {"negative seconds", [](QJsonObject &o) { setQuestionField(o, 0, "seconds", -1); },
         "Поле «seconds» отсутствует или неверно"},
        {"count not the questions'", [](QJsonObject &o) { o.insert("correctCount", 2); },
         "Число верных ответов не сходится с вопросами"},
        {"grade 6", [](QJsonObject &o) { o.insert("grade", 6); },
         "Поле «grade» отсутствует или неверно"},
        {"signature a number", [](QJsonObject &o) { o.insert("signature", 1); },
         "Поле «signature» отсутствует или неверно"},
        {"picture shown as text",
         [](QJsonObject &o) { setQuestionField(o, 0, "pictureShown", "нет"); },
         "Поле «pictureShown» отсутствует или неверно"},
        {"on screen a number", [](QJsonObject &o) { o.insert("onScreen", 3); },
         "Поле «onScreen» отсутствует или неверно"},
        {"on screen after the end",
         [](QJsonObject &o) {
             // The end time goes in together with the state; without it the refusal would be about
             // the field finished, and the rule for onScreen would stay untested.
             o.insert("state", "interrupted");
             o.insert("finished", "2026-12-21T09:40:00+03:00");
         },
         "Поле «onScreen» отсутствует или неверно"},
        {"on screen and answered", [](QJsonObject &o) { setOnScreenField(o, "index", 1); },
         "Вопрос 1 записан дважды"},
        {"on screen where an answered one was",
         [](QJsonObject &o) { setOnScreenField(o, "shownAs", 2); }, "Два вопроса показаны 2-м"},
        {"on screen past the count", [](QJsonObject &o) { setOnScreenField(o, "shownAs", 4); },
         "Поле «shownAs» отсутствует или неверно"},
        {"on screen with answer 7",
         [](QJsonObject &o) {
             // The range of answer numbers holds for the question on screen as it does for
             // answered ones, and the message names its index, 3.
             setOnScreenField(o, "answerOrder", QJsonArray{7, 1});
         },
         "Номер ответа вне 1–6 в вопросе 3"},
        {"shown without offset",
         [](QJsonObject &o) { setOnScreenField(o, "shownAt", "2026-12-21T09:31:41"); },
         "Поле «shownAt» отсутствует или неверно"},
        {"shown at no time", [](QJsonObject &o) { setOnScreenField(o, "shownAt", QJsonValue()); },
         "Поле «shownAt» отсутствует или неверно"},
    };
    for (const RefusalCase &c : cases) {
        // As the programs write it, and with an escape that leaves it to Qt's reader.
        const QByteArray bytes = edited(withQuestionOnScreen(twoAnswered()), c.edit);
        for (const QByteArray &form :
             {bytes, QByteArray(bytes).replace("\"state\":", "\"st\\u0061te\":")}) {
            const AttemptReading reading = readAttempt(form);
            EXPECT_FALSE(reading.attempt) << c.what;
            EXPECT_EQ(reading.refusal, c.refusal) << c.what << form.constData();
        }
    }
}

// The attempt written compact with member added before its closing brace.
QByteArray withMember(const QByteArray &compact, const char *member)
{
    // The last byte of compact must be its closing brace, with no newline after it: {"a":1} and
    // "b":2 give {"a":1,"b":2}. The member is not checked, so it may repeat a key or be broken
    // JSON, which the test below makes use of.
    return compact.chopped(1) + ',' + member + '}';
}

// What Qt's reader makes of bytes: the signed part as compact JSON, or nothing when it is no
// JSON object.
std::optional<QByteArray> qtSignedBytes(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // An array parses without an error too, so isObject is needed to turn it away.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QJsonObject o = document.object();
    // A signature cannot cover itself, so it is taken out before the rest is written. QJsonObject
    // keeps its keys sorted, which makes the compact form the same whatever order the file had
    // them in.
    o.remove("signature");
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Plain files are read without Qt's reader and the rest through it; whichever reads a file, it
// must mean what Qt makes of it, and a file laid out or escaped otherwise means the same.
TEST(AttemptFile, everyWayOfWritingTheSameJsonReadsAlike)
{
    const QString password = QStringLiteral("секрет");
    Attempt attempt = withQuestionOnScreen(twoAnswered());
    attempt.questions[1].pictureShown = false;
    const QByteArray indented = attemptJson(attempt, password);
    const QByteArray compact = QJsonDocument(parsed(indented)).toJson(QJsonDocument::Compact);
    // The dereference needs a value: indented comes straight from attemptJson and is a JSON
    // object, so there is one.
    const QByteArray signedBytes = *qtSignedBytes(indented);
    // The trailing comma belongs to the pattern, so that cutting it out leaves valid JSON. The
    // case with keys out of order then adds the member back at the end, without that comma.
    const QByteArray format = "\"format\":\"quorvex-attempt-1\",";
    struct SameCase
    {
        const char *what;
        QByteArray bytes;
    };
    const SameCase same[] = {
        {"indented", indented},
        {"compact", compact},
        {"keys out of order",
         withMember(QByteArray(compact).replace(format, ""), format.chopped(1).constData())},
        {"line breaks and tabs", QByteArray(indented).replace("\n", "\r\n").replace("    ", "\t")},
        {"escaped key", QByteArray(compact).replace("\"state\"", "\"st\\u0061te\"")},
        {"escaped letter", QByteArray(compact).replace("Иванов", "\\u0418ванов")},
        {"fraction", QByteArray(compact).replace("\"seconds\":41", "\"seconds\":41.0")},
        {"exponent", QByteArray(compact).replace("\"seconds\":60", "\"seconds\":6e1")},
        {"byte order mark", "\xef\xbb\xbf" + compact},
        {"key twice", withMember(compact, "\"grade\":3")},
        {"space inside", QByteArray(compact).replace("\":", "\" : ").replace(",\"", " ,\n \"")},
    };
    for (const SameCase &c : same) {
        const AttemptReading reading = readAttempt(c.bytes);
        ASSERT_TRUE(reading.attempt) << c.what << ": " << reading.refusal.toStdString();
        // Writing the attempt again must give the first file byte for byte, which compares the
        // written fields and the signature in one step.
        EXPECT_EQ(attemptJson(*reading.attempt, password), indented) << c.what;
        EXPECT_EQ(reading.signedBytes, signedBytes) << c.what;
        EXPECT_EQ(checkSignature(reading, password), SignatureCheck::Holds) << c.what;
    }

    // Members the format does not know still count for the signature, exactly as Qt reads them.
    const char *const members[] = {
        "\"extra\":{\"b\":[true,false,null,-5,0,\"\",[]],\"a\":{},\"c\":123456789012345}",
        "\"extra\":1234567890123456789",
        "\"extra\":-0",
        "\"extra\":007",
        "\"extra\":\"\xef\xbf\xbe noncharacter\"",
        "\"extra\":\"\xef\xbb\xbf mark inside\"",
        "\"extra\":\"\xf0\x9f\x99\x82 outside the first plane\"",
        "\"extra\":\"\xc3\x28 invalid\"",
        "\"extra\":\"\xc0\xaf overlong\"",
        "\"extra\":\"\xed\xa0\x80 surrogate\"",
        "\"extra\":\"\x01 control\"",
        "\"extra\":\"\t tab\"",
        "\"\xd0\x81\":\"a key outside ASCII\"",
        "\"extra\":[1,]",
        "\"extra\":tru",
    };
    QByteArray deep = "\"extra\":" + QByteArray(100, '[') + QByteArray(100, ']');
    QByteArray wide = "\"extra\":{";
    // Keys are numbered in base 36, from k0 to k1x for 69. They are not in sorted order, since k10
    // for 36 follows kz but sorts before k2, so the signed bytes match Qt's only if the reader
    // sorts them.
    for (int i = 0; i < 70; ++i)
        wide += QByteArray(i == 0 ? "" : ",") + "\"k" + QByteArray::number(i, 36) +
                "\":" + QByteArray::number(i);
    wide += '}';
    std::vector<QByteArray> added(std::begin(members), std::end(members));
    added.insert(added.end(), {deep, wide});
    for (const QByteArray &member : added) {
        const QByteArray bytes = withMember(compact, member.constData());
        const AttemptReading reading = readAttempt(bytes);
        // Qt decides which branch applies. If it accepts the bytes, the reader must accept them
        // with the same signed part, and the old signature must fail because it was made without
        // the added member. If it does not, as with the cut-off tru, the file must be refused as
        // not JSON.
        if (const std::optional<QByteArray> qt = qtSignedBytes(bytes)) {
            EXPECT_TRUE(reading.attempt) << member.constData();
            EXPECT_EQ(reading.signedBytes, *qt) << member.constData();
            EXPECT_EQ(checkSignature(reading, password), SignatureCheck::Broken)
                << member.constData();
        } else {
            EXPECT_EQ(reading.refusal, "Файл не в формате JSON") << member.constData();
        }
    }
}

TEST(AttemptFile, notJsonIsRefused)
{
    // The first is how a plain test file begins, the second is valid JSON but no object, and the
    // last has lost its end together with the closing brace. They share one refusal.
    for (const QByteArray &bytes : {QByteArray("[test]\r\nname=x\r\n"), QByteArray("[1, 2]"),
                                    QByteArray(""), attemptJson(twoAnswered(), {}).chopped(3)}) {
        const AttemptReading reading = readAttempt(bytes);
        EXPECT_FALSE(reading.attempt) << bytes.constData();
        EXPECT_EQ(reading.refusal, "Файл не в формате JSON") << bytes.constData();
    }
}

TEST(AttemptFile, questionsAndAnswersTheTestLacksAreRefused)
{
    // readAttempt sees only the file, so it cannot know that question 1 has three answers; that
    // takes the test itself. An empty string means that the attempt fits the test.
    const TTest test = threeQuestionTest();
    Attempt attempt = twoAnswered();
    EXPECT_EQ(refusalAgainst(attempt, test), QString());
    attempt.questions[1].answerOrder = {2, 4, 1, 3}; // question 1 has three answers
    EXPECT_EQ(refusalAgainst(attempt, test), "В вопросе 1 нет ответа 4");
    // The answer order that does not fit stays in place, so this also shows that a missing
    // question is reported before its answers are looked at.
    attempt.questions[1].index = 4;
    EXPECT_EQ(refusalAgainst(attempt, test), "В тесте нет вопроса 4");

    Attempt onScreen = withQuestionOnScreen(twoAnswered());
    EXPECT_EQ(refusalAgainst(onScreen, test), QString());
    onScreen.onScreen->answerOrder = {3, 1, 2}; // question 3 has two answers
    EXPECT_EQ(refusalAgainst(onScreen, test), "В вопросе 3 нет ответа 3");
    onScreen.onScreen->index = 5;
    EXPECT_EQ(refusalAgainst(onScreen, test), "В тесте нет вопроса 5");
}

TEST(AttemptSignature, anEditAfterSigningIsNoticed)
{
    const QString password = QStringLiteral("секрет");
    const QByteArray signedBytes = attemptJson(twoAnswered(), password);
    QJsonObject o = parsed(signedBytes);
    // SHA-256 gives 32 bytes, each written as two hexadecimal digits.
    ASSERT_EQ(o.value("signature").toString().size(), 64);

    EXPECT_EQ(checkSignature(readAttempt(signedBytes), password), SignatureCheck::Holds);
    // Laid out differently, the same content still holds.
    const QByteArray compact = QJsonDocument(o).toJson(QJsonDocument::Compact);
    EXPECT_EQ(checkSignature(readAttempt(compact), password), SignatureCheck::Holds);
    // A wrong password cannot be told from an edited file, so both give Broken. With no password
    // there is nothing to check against, and the answer is NoPassword even though the file is
    // signed.
    EXPECT_EQ(checkSignature(readAttempt(signedBytes), QStringLiteral("другой")),
              SignatureCheck::Broken);
    EXPECT_EQ(checkSignature(readAttempt(signedBytes), QString()), SignatureCheck::NoPassword);

    // Every field is signed, the ones older files lack too.
    const std::function<void(QJsonObject &)> edits[] = {
        [](QJsonObject &file) {
            QJsonObject student = file.value("student").toObject();
            student.insert("surname", "Петров");
            file.insert("student", student);
        },
        [](QJsonObject &file) { setQuestionField(file, 1, "pictureShown", true); },
        [](QJsonObject &file) { setOnScreenField(file, "shownAt", "2026-12-21T09:35:00+03:00"); },
        [](QJsonObject &file) { file.remove("onScreen"); },
    };
    // The optional members are there before signing, so the edits change or remove something the
    // signature covers. With pictureShown left out, for instance, setting it to true would add a
    // member and not alter one.
    Attempt withNewFields = withQuestionOnScreen(twoAnswered());
    withNewFields.questions[1].pictureShown = false;
    for (const auto &edit : edits) {
        // Each edit starts from a newly signed file, so the edits do not add up. The old signature
        // stays in, and the edited file must still be readable, since a refusal would hide what
        // the signature check says.
        QJsonObject changed = parsed(attemptJson(withNewFields, password));
        edit(changed);
        const AttemptReading reading = readAttempt(QJsonDocument(changed).toJson());
        ASSERT_TRUE(reading.attempt) << reading.refusal.toStdString();
        EXPECT_EQ(checkSignature(reading, password), SignatureCheck::Broken);
    }
    // Taking the signature out must give Missing and not Broken, so an unsigned file is told apart
    // from an altered one.
    o.remove("signature");
    EXPECT_EQ(checkSignature(readAttempt(QJsonDocument(o).toJson()), password),
              SignatureCheck::Missing);
}

// HMAC-SHA-256 as everywhere (RFC 4231, case 2), so files signed by any version still hold.
TEST(AttemptSignature, isTheStandardHmacSha256)
{
    // The password is the key and the result is in lower-case hexadecimal. Jefe has the same bytes
    // in Latin-1 and UTF-8, so the vector does not depend on which of them encodes the password.
    EXPECT_EQ(attemptSignature("what do ya want for nothing?", QStringLiteral("Jefe")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(AttemptFile, writtenFileReadsBackAndReplacesTheOldOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.json");
    Attempt attempt = twoAnswered();
    writeAttemptFile(path, attempt, QStringLiteral("секрет"));
    // The second file is shorter, so anything left over from the first would spoil the JSON. The
    // entry removed is question 1; the one right answer was to question 2, so the count must stay
    // 1 or the reader would refuse the file.
    attempt.questions.pop_back();
    attempt.correctCount = 1;
    writeAttemptFile(path, attempt, QStringLiteral("секрет"));
    const AttemptReading reading = readAttemptFile(path);
    ASSERT_TRUE(reading.attempt) << reading.refusal.toStdString();
    EXPECT_EQ(reading.attempt->questions, attempt.questions);
    EXPECT_EQ(checkSignature(reading, QStringLiteral("секрет")), SignatureCheck::Holds);
    EXPECT_EQ(attemptFilesIn(dir.path()), QStringList{path});
}

TEST(AttemptFile, unwritableAndUnreadablePlacesSaySo)
{
    QTemporaryDir dir;
    // The folder in this path does not exist. The writer must throw and not create it, while the
    // reader does not throw and puts the failure into the refusal.
    const QString missing = dir.filePath("нет/a.json");
    EXPECT_THROW(writeAttemptFile(missing, twoAnswered(), {}), AppError);
    const AttemptReading reading = readAttemptFile(missing);
    EXPECT_FALSE(reading.attempt);
    EXPECT_TRUE(reading.refusal.startsWith("Cannot open file")) << reading.refusal.toStdString();
}

TEST(AttemptFile, namesKeepTheStudentAndNeverRepeat)
{
    const QDateTime started(QDate(2026, 12, 21), QTime(17, 40, 5));
    struct NameCase
    {
        AttemptStudent student;
        QString start;
    };
    // Spaces at the ends go and a run of spaces becomes one underscore; slashes, backslashes,
    // colons, asterisks and question marks each become one. In "../etc" the leading dot is
    // replaced and the second stays, which gives "_._etc". An empty surname becomes "_", and one
    // of 100 letters is cut to 40.
    const NameCase cases[] = {
        {{"Иванов", "", "9Б"}, "Иванов-9Б-20261221-174005-"},
        {{" Иванова  Мария ", "", "9 Б"}, "Иванова_Мария-9_Б-20261221-174005-"},
        {{"../etc", "", "a/b\\c:d"}, "_._etc-a_b_c_d-20261221-174005-"},
        {{"", "", "*?"}, "_-__-20261221-174005-"},
        {{QString(100, u'Щ'), "", "9"}, QString(40, u'Щ') + "-9-20261221-174005-"},
    };
    // The fixed seed gives the same names on each run, so the check for repeats below cannot fail
    // by chance.
    QRandomGenerator random(7);
    for (const NameCase &c : cases) {
        const QString name = attemptFileName(c.student, started, random);
        EXPECT_TRUE(name.startsWith(c.start)) << name.toStdString();
        EXPECT_TRUE(name.endsWith(".json")) << name.toStdString();
        // After the start come 8 random characters and the 5 of ".json". The first case has a
        // start of 26 characters and so a name of 39.
        EXPECT_EQ(name.size(), c.start.size() + 8 + 5) << name.toStdString();
    }
    QSet<QString> names;
    // Student and start time stay the same, so only the random characters can keep the names
    // apart; the set drops repeats, and a single one would leave fewer than 1000.
    for (int i = 0; i < 1000; ++i)
        names.insert(attemptFileName(cases[0].student, started, random));
    EXPECT_EQ(names.size(), 1000);
}

TEST(AttemptFile, resultsFolderLiesBesideTheTest)
{
    EXPECT_EQ(defaultResultsFolder("/школа/тесты/Физика.tsf"), "/школа/тесты/Физика-результаты");
    // Only the last suffix is taken off, so b.c.tsf and b.tsf in one folder get separate results
    // folders.
    EXPECT_EQ(defaultResultsFolder("/a/b.c.tsf"), "/a/b.c-результаты");
}

TEST(AttemptFile, testDigestIsSha256OfTheBytes)
{
    // The published test vector for "abc".
    EXPECT_EQ(testFileSha256("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
