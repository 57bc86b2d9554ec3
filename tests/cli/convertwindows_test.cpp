// What convert makes of a question file is what the window's import makes of the same file: the
// same questions, the same test name and grade bounds, and the same word about what did not fit.
#include "authoring/wholetest.h"
#include "tests/cli/toolrun.h"
#include "tests/support/program.h"
#include "ui/Import/importpreview.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

// Both sides work on one generated file. The tool runs as a separate process and its output is
// read back from disk, while the import runs in this process with its prompts answered in advance.
class ConvertWindowsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A Moodle XML file of count questions in the category "$course$/Физика/Оптика".
    QString moodleFile(int count)
    {
        // The category entry is not counted as a question. It carries the path whose last part,
        // "Оптика", must come out as the test name on both sides.
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
                         "<question type=\"category\"><category><text>$course$/Физика/Оптика"
                         "</text></category></question>\n";
        for (int n = 1; n <= count; ++n)
            xml += "<question type=\"multichoice\"><questiontext><text>Q" + QByteArray::number(n) +
                   "</text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
                   "<answer fraction=\"0\"><text>b</text></answer></question>\n";
        xml += "</quiz>\n";
        const QString path = m_dir.filePath(QStringLiteral("курс.xml"));
        QFile file(path);
        // write answers the number of bytes taken or -1, so a short write ends the run too.
        // QCOMPARE would not compile here, because it returns without a value.
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            qFatal("cannot write the question file");
        return path;
    }

private slots:
    void moodleFileOverTwoHundredIsTakenAlike()
    {
        // 250 is 50 above what a test holds, so Q1 to Q200 stay and Q201 to Q250 are left out.
        const QString in = moodleFile(250);
        const QString out = m_dir.filePath(QStringLiteral("converted.tsf"));
        const ToolRun tool = runTool({QStringLiteral("convert"), in, out});
        // The code is 1 because questions were left out, yet the converted test was written and is
        // read below.
        QCOMPARE(tool.exitCode, 1);
        const QString leftOut = QStringLiteral(
            "Взяты первые 200 вопросов: больше в тесте не помещается; не взято ещё 50.");
        QCOMPARE(QString::fromUtf8(tool.err), in + QStringLiteral(": ") + leftOut + u'\n');
        const TTest converted = readWholeTest(out);

        Program program;
        // The answers must be in place before the action is triggered, because the results are
        // read straight after it.
        program.prompts.importPreviewAnswer = 60;
        program.prompts.importTakesBounds = true;
        program.prompts.questionFileAnswers.push_back(in);
        program.at<QAction>(program.props, "actImportQuestions")->trigger();
        // This also guards the index 0 used on the next line.
        QCOMPARE(program.prompts.importPreviews.size(), std::size_t(1));
        // The preview is built again from the recorded result, so its table, label and list can be
        // read without anyone answering a dialog.
        ImportPreview preview(program.prompts.importPreviews[0].result, {});
        QCOMPARE(preview.questionTable()->rowCount(), 200);
        QCOMPARE(preview.takenLabel()->text(),
                 QStringLiteral("Будут взяты вопросы: 200. Не взято: 50 (не подошли: 0, не "
                                "поместились в тест: 50)."));
        QStringList shownReport;
        for (int row = 0; row < preview.problemList()->count(); ++row)
            shownReport.append(preview.problemList()->item(row)->text());
        // Comparing with a list of one item also fails on any further problem shown.
        QCOMPARE(shownReport, QStringList{leftOut});

        QCOMPARE(program.field("edName")->text(), converted.TestName);
        QCOMPARE(program.field("edName")->text(), QStringLiteral("Оптика"));
        QCOMPARE(program.propsSpin("seQCount")->value(), converted.QCount);
        const qint32 convertedBounds[] = {converted.Max2, converted.Max3, converted.Max4};
        const char *boundFields[] = {"seMax2", "seMax3", "seMax4"};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(program.propsSpin(boundFields[k])->value(), convertedBounds[k]);
        // The count is taken while the editor is open and compared afterwards. If the callback did
        // not run, it stays 0 and the comparison fails.
        int entries = 0;
        program.editQuestions(
            [&] { entries = program.at<QListWidget>(program.editor, "lbQList")->count(); });
        QCOMPARE(entries, 200);
        QCOMPARE(program.test.QCount, 200);
        QCOMPARE(program.test.Questions.back().QText, converted.Questions.back().QText);
        QCOMPARE(program.test.Questions.back().QText, QStringLiteral("Q200"));
    }
};

QTEST_MAIN(ConvertWindowsTest)
#include "convertwindows_test.moc"
