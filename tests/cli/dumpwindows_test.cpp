// What dump prints is what the windows show after opening the same file: the header in the
// properties window, every question in the editor, or the same error message.
#include "tests/cli/toolrun.h"
#include "tests/support/program.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Reads controls by object name within a given window. The window has to be named because both the
// properties window and the editor have an "sbNext".
struct Windows : Program
{
    QString text(const QWidget &window, const char *name)
    {
        return control<QLineEdit>(window, name)->text();
    }
    qint32 spin(const QWidget &window, const char *name)
    {
        return control<IntSpinEdit>(window, name)->value();
    }
    bool ticked(const QWidget &window, const QString &name)
    {
        // The byte array made by toLatin1 lives until the end of the whole expression, so the
        // pointer stays valid during the lookup.
        return control<QCheckBox>(window, name.toLatin1().constData())->isChecked();
    }

    // A failed open is not answered here: its message lands in prompts, where the caller looks for
    // it.
    void open(const QString &path)
    {
        props.show();
        choosePath(path);
    }

    // Presses "Редактирование вопросов"; work runs in the editor if it opens, which is then
    // closed so that a failing check cannot leave the run waiting.
    void editQuestionsIfTheyOpen(const std::function<void()> &work)
    {
        // The timer is set before the click because opening the editor can keep the click from
        // returning until the editor is closed. The timer then fires while the editor is open.
        QTimer::singleShot(0, &editor, [&] {
            // When the editor did not open, work is not called, and the caller can tell from what
            // work left unset.
            if (!editor.isVisible())
                return;
            work();
            editor.reject();
        });
        QTest::mouseClick(control<QPushButton>(props, "sbNext"), Qt::LeftButton);
        // A timer that has not fired yet is run here, while work, which it holds by reference,
        // still exists.
        QCoreApplication::processEvents();
    }
};

// The message the windows show for what dump reports as "FILE: message (cause)".
QString dumpedMessage(const QByteArray &err, const QString &path)
{
    QString message = QString::fromUtf8(err);
    // Output of another form is passed on with a mark in front, so the failed comparison shows
    // what the tool printed.
    if (!message.startsWith(path + QStringLiteral(": ")) || !message.endsWith(u'\n'))
        return QStringLiteral("<not FILE: message>") + message;
    // For the path "a.tsf", "a.tsf: message (cause)" and its line break become "message (cause)":
    // the path and two characters go from the front, the line break from the end.
    return message.mid(path.size() + 2).chopped(1);
}

// The first box the windows showed, written as dump writes a message and its cause.
QString firstShown(const RecordingPrompts &prompts)
{
    // value(0) gives an empty string when no box was shown, so the comparison fails with a
    // readable difference instead of an index error.
    const QString cause = prompts.causes.value(0);
    return prompts.errors.value(0) +
           (cause.isEmpty() ? QString() : QStringLiteral(" (") + cause + u')');
}

// A value that is missing or is no array gives an empty list.
QStringList strings(const QJsonValue &array)
{
    QStringList texts;
    for (const QJsonValue &v : array.toArray())
        texts.append(v.toString());
    return texts;
}

} // namespace

class DumpWindowsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void compareHeader(Windows &w, const QJsonObject &dump)
    {
        QCOMPARE(w.text(w.props, "edName"), dump["name"].toString());
        QCOMPARE(w.text(w.props, "edDisc"), dump["discipline"].toString());
        QCOMPARE(w.text(w.props, "edPass"), dump["password"].toString());
        QCOMPARE(control<QPlainTextEdit>(w.props, "meDescription")->toPlainText(),
                 dump["description"].toString());
        QCOMPARE(w.ticked(w.props, QStringLiteral("cbOrder")), dump["byOrder"].toBool());
        QCOMPARE(w.spin(w.props, "seQCount"), dump["questionCount"].toInt());
        QCOMPARE(w.spin(w.props, "seMax2"), dump["max2"].toInt());
        QCOMPARE(w.spin(w.props, "seMax3"), dump["max3"].toInt());
        QCOMPARE(w.spin(w.props, "seMax4"), dump["max4"].toInt());
        // The order must be that of the dumped grades, from the name for grade 2 to the name for
        // grade 5.
        const QStringList shown{w.text(w.props, "edRes2"), w.text(w.props, "edRes3"),
                                w.text(w.props, "edRes4"), w.text(w.props, "edRes5")};
        QCOMPARE(shown, strings(dump["grades"]));
    }

    // The editor brings the answer count into 2 to 6 and the time into 0 to 1000; answers
    // beyond the file's count are empty in it.
    void compareQuestion(Windows &w, qint32 n, const QJsonObject &q)
    {
        const QWidget &e = w.editor;
        // The index is compared with the test in memory, not with a control.
        QCOMPARE(w.test.question(n).Index, q["index"].toInt());
        QCOMPARE(control<QPlainTextEdit>(e, "meQText")->toPlainText(), q["text"].toString());
        // An answer count of 0 gives 2 rows and one of 9 gives 6, while the dump keeps the number
        // the file holds.
        const qint32 rows = std::clamp(q["answerCount"].toInt(), MinAnswerCount, MaxAnswers);
        QCOMPARE(w.spin(e, "seACount"), rows);
        QCOMPARE(w.spin(e, "seTime"), std::clamp(q["time"].toInt(), 0, MaxTime));
        QCOMPARE(w.ticked(e, QStringLiteral("cbImage")), q["hasImage"].toBool());
        const QStringList answers = strings(q["answers"]);
        // The loop below compares texts only up to rows, so any dumped answer beyond them would go
        // unnoticed without this check.
        QVERIFY(answers.size() <= rows);
        for (int k = 1; k <= MaxAnswers; ++k) {
            const QString ed = QStringLiteral("ed%1").arg(k);
            // Texts are compared for the visible rows, but the ticks for all of them, so a key
            // naming a hidden answer must agree too.
            if (k <= rows)
                QCOMPARE(w.text(e, ed.toLatin1().constData()), answers.value(k - 1));
            // The key lists the right answers, each followed by a semicolon: "2;3;" means that cb2
            // and cb3 are ticked.
            QCOMPARE(w.ticked(e, QStringLiteral("cb%1").arg(k)),
                     q["key"].toString().contains(QStringLiteral("%1;").arg(k)));
        }
    }

    // Both sides open a copy in the temporary directory, not the source file. The label is also
    // the name of the copy, so it must be unique or a later row would replace the file of an
    // earlier one.
    void addRow(const QString &label, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(label + QStringLiteral(".tsf"));
        QVERIFY(writeBytes(path, bytes));
        QTest::newRow(label.toUtf8().constData()) << path;
    }

private slots:
    void windowsShowWhatDumpPrints_data()
    {
        QTest::addColumn<QString>("path");
        const QDir goldens(QStringLiteral(QUORVEX_TEST_DATA));
        for (const QString &name : goldens.entryList({QStringLiteral("*.tsf")}, QDir::Files))
            addRow(name, readBytes(goldens.filePath(name)));
        addRow(QStringLiteral("escapes"),
               readBytes(QStringLiteral(QUORVEX_CLI_DATA "/escapes.tsf")));
        // The first byte of each input is the fuzz target's own question count; the rest is
        // the file.
        const QDir corpus(QStringLiteral(QUORVEX_OPEN_CORPUS));
        const QStringList inputs = corpus.entryList(QDir::Files);
        // A wrong or empty directory would give no rows from the corpus and let the test pass
        // without them.
        QVERIFY(inputs.size() > 100);
        for (const QString &name : inputs)
            addRow(QStringLiteral("open-") + name, readBytes(corpus.filePath(name)).mid(1));
    }

    void windowsShowWhatDumpPrints()
    {
        QFETCH(QString, path);
        const ToolRun run = runTool({QStringLiteral("dump"), path});
        Windows w;
        w.open(path);

        if (run.exitCode == 1) {
            // Some files are refused when opened, others only when the questions are asked for.
            // The editor is tried only if there is no message yet.
            if (w.prompts.errors.isEmpty())
                w.editQuestionsIfTheyOpen([] {});
            QCOMPARE(firstShown(w.prompts), dumpedMessage(run.err, path));
            // A refused file must leave no partial JSON on the output.
            QVERIFY(run.out.isEmpty());
            return;
        }
        // This also fails on the -1 that runTool gives for a crashed or hung program.
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        QJsonParseError parseError;
        const QJsonObject dump = QJsonDocument::fromJson(run.out, &parseError).object();
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        QCOMPARE(w.prompts.errors, QStringList());
        compareHeader(w, dump);

        const QJsonArray questions = dump["questions"].toArray();
        QCOMPARE(questions.size(), dump["questionCount"].toInt());
        // Holds the number of the last question that matched. It stays 0 if the editor did not
        // open, so the check after the callback catches that as well as an early stop.
        qint32 shown = 0;
        w.editQuestionsIfTheyOpen([&] {
            for (qint32 n = 1; n <= qint32(questions.size()); ++n) {
                compareQuestion(w, n, questions[n - 1].toObject());
                // A failed QCOMPARE leaves only compareQuestion, so the failure has to be asked
                // for here to stop the paging.
                if (QTest::currentTestFailed())
                    return;
                shown = n;
                // Next is pressed between questions only: for three questions, after the first and
                // the second.
                if (n < questions.size())
                    QTest::mouseClick(control<QPushButton>(w.editor, "sbNext"), Qt::LeftButton);
            }
        });
        QCOMPARE(shown, qint32(questions.size()));
        QCOMPARE(w.prompts.errors, QStringList());
    }
};

QTEST_MAIN(DumpWindowsTest)
#include "dumpwindows_test.moc"
