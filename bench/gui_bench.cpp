// The steps of the windows that must feel instant, on the largest test.
#include "bench/benchsupport.h"
#include "paper/booklet.h"
#include "picture/questionpicture.h"
#include "testfile/paths.h"
#include "testfile/writer.h"
#include "tests/support/longtexts.h"
#include "tests/support/oddtestfiles.h"
#include "tests/support/testbuilders.h"
#include "ui/Print/bookletpreview.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/problemmarks.h"
#include "ui/common/look.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class GuiBench : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("largest.tsf"));

    // Opens bytes as a test and asks for its questions as the author does, checking the messages
    // shown when they are given.
    void openAndPrepareEachTime(const QByteArray &bytes, const std::optional<QStringList> &messages)
    {
        const QString path = m_dir.filePath(QStringLiteral("odd.tsf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QBENCHMARK {
            Session session;
            session.props.openChosenFile(path);
            if (session.prompts.noMessages())
                QTest::mouseClick(session.props.findChild<QPushButton *>(QStringLiteral("sbNext")),
                                  Qt::LeftButton);
            if (messages)
                QCOMPARE(session.prompts.errors, *messages);
        }
    }

private slots:
    void initTestCase()
    {
        Look::applyToApplication(*qApp);
        TTest test = largestTest(m_path);
        for (TQuestion &q : test.Questions)
            q.HasImage = true;
        SaveTestFile(test);
        QImage picture(170, 170, QImage::Format_RGB32);
        for (qint32 n = 1; n <= MaxQuestionCount; ++n) {
            picture.fill(QColor::fromHsv(n % 360, 200, 200));
            storeQuestionPicture(m_path, n, picture);
        }
    }

    // Both windows made and the test opened: what the next measurement includes besides the step.
    void windowsAndOpenOnly()
    {
        QBENCHMARK {
            Session session;
            session.props.OpenTest(m_path);
        }
    }

    void windowsOpenBuildTableAndShowEditor()
    {
        QBENCHMARK {
            Session session;
            session.props.OpenTest(m_path);
            session.props.PrepareQuestions();
            QVERIFY(session.prompts.noMessages());
        }
    }

    void nextOnSixAnswersAndAPicture()
    {
        Session session;
        session.props.OpenTest(m_path);
        session.props.PrepareQuestions();
        auto *next = session.editor.findChild<QPushButton *>(QStringLiteral("sbNext"));
        QBENCHMARK {
            if (session.run.CurrentQ == session.run.CurrentTest.QCount)
                session.editor.ShowQ(1);
            QTest::mouseClick(next, Qt::LeftButton);
        }
        QVERIFY(session.prompts.noMessages());
    }

    // From "Редактирование вопросов" to the shown editor on a text no author would type; the aim
    // is under 1 s (1000 ms) for every row.
    void longTextReachesTheEditor_data() { addLongTextRows(); }

    void longTextReachesTheEditor()
    {
        QFETCH(QByteArray, bytes);
        openAndPrepareEachTime(bytes, QStringList{});
    }

    // 200 questions of 360 KB, 72 MB in all, each checked against the others for sameness; the
    // aim is under 1 s (1000 ms).
    void longQuestionsReachTheEditor()
    {
        openAndPrepareEachTime(longQuestionsTestFile(MaxQuestionCount, 360 * 1024), QStringList{});
    }

    // Files no author would write, each answered with its message; the aim is under 1 s
    // (1000 ms) for every row.
    void oddFileAnswered_data() { addOddTestFileRows(); }

    void oddFileAnswered()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        openAndPrepareEachTime(bytes, messages == QStringList{"*"} ? std::optional<QStringList>()
                                                                   : messages);
    }

    // Every question reads the same block of a long text; the aim is under 1 s (1000 ms).
    void blockReadByEveryQuestion_data() { addBlockReadByEveryQuestionRows(); }

    void blockReadByEveryQuestion()
    {
        QFETCH(QByteArray, bytes);
        openAndPrepareEachTime(bytes, QStringList{});
    }

    // From "Печать…" with four variants, their sheets and the key to the preview's first page
    // on screen; the other pages are drawn as they come into view.
    void printPreviewShowsItsFirstPage()
    {
        TTest test = largestTest(m_path);
        for (TQuestion &q : test.Questions)
            q.HasImage = true;
        PaperOptions options;
        options.variants = 4;
        QBENCHMARK {
            const Booklet booklet = buildBooklet(test, options);
            BookletPreview preview(booklet);
            preview.show();
            preview.findChild<QScrollArea *>(QStringLiteral("scrollPages"))->viewport()->grab();
            QCOMPARE(preview.drawnPageCount(), 1);
        }
    }

    // What the list's problem marks add to each store: the stored question's text changes, so
    // its sameness with the 199 others like it is looked at again, the slowest case.
    void problemMarksAfterEachStore()
    {
        TTest test = largestTest(m_path);
        QListWidget list;
        for (qint32 n = 1; n <= MaxQuestionCount; ++n)
            list.addItem(questionCaption(n));
        ProblemMarks marks(test, list);
        marks.questionChanged(1);
        qint32 n = 0;
        QBENCHMARK {
            n = n % MaxQuestionCount + 1;
            test.question(n).QText += u'ж';
            marks.questionChanged(n);
        }
        QVERIFY(!list.item(0)->toolTip().isEmpty());
    }
};

QTEST_MAIN(GuiBench)
#include "gui_bench.moc"
