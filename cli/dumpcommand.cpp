// dump FILE: the test as the windows show it after opening the file and editing its questions.
#include "authoring/wholetest.h"
#include "cli/commandoutput.h"
#include "cli/jsonwriter.h"
#include "model/linebreaks.h"

// Texts go out as the editors hold them, one LF between lines, which is what JSON readers expect.
namespace {

void writeQuestion(JsonWriter &json, const TQuestion &q)
{
    json.beginObject();
    json.value("index", qint64(q.Index));
    json.value("answerCount", qint64(q.ACount));
    json.value("key", q.ARight);
    json.value("time", qint64(q.Time));
    json.value("hasImage", q.HasImage);
    json.value("text", editorText(q.QText));
    const int inUse = answersInUse(q);
    QStringList answers;
    for (qint32 k = 0; k < inUse; ++k)
        answers.append(editorText(q.Answers[k]));
    json.value("answers", answers);
    json.endObject();
}

QByteArray dumped(const TTest &test)
{
    JsonWriter json;
    json.beginObject();
    json.value("name", editorText(test.TestName));
    json.value("discipline", editorText(test.TestDisc));
    json.value("password", editorText(test.TestPass));
    json.value("description", editorText(test.TestDesc));
    json.value("byOrder", test.ByOrder);
    json.value("questionCount", qint64(test.QCount));
    json.value("max2", qint64(test.Max2));
    json.value("max3", qint64(test.Max3));
    json.value("max4", qint64(test.Max4));
    json.value("grades", QStringList{test.Res2, test.Res3, test.Res4, test.Res5});
    json.beginArray("questions");
    for (const TQuestion &q : test.Questions)
        writeQuestion(json, q);
    json.endArray();
    json.endObject();
    return json.finished();
}

} // namespace

int runDump(const QStringList &args, CommandOutput &out)
{
    if (!expectArguments(out, args, "dump", 1))
        return ExitBadUsage;
    const QString &path = args.front();
    // The test is read and the whole document built before print is called, so an AppError on the
    // way leaves standard output empty instead of holding half a document.
    return runOnFile(out, path, [&] { out.print(dumped(readWholeTest(path))); });
}
