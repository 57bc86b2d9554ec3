// Files with texts no author would type still reach the editor: the long text is shown cut and
// read-only, so layout never runs over the whole of it, and it is stored back whole. How fast the
// editor appears is measured in the window benchmarks.
#include "tests/support/longtexts.h"
#include "tests/support/program.h"
#include "ui/Question/boundedtext.h"
#include "ui/common/look.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

class LongTextTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { Look::applyToApplication(*qApp); }

    void longTextIsShownCutAndStoredWhole_data() { addLongTextRows(); }

    void longTextIsShownCutAndStoredWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint32, count);
        QFETCH(qsizetype, textLength);
        QFETCH(bool, shownCut);
        const QString path = m_dir.filePath(QStringLiteral("long.tsf"));
        QVERIFY(writeBytes(path, bytes));
        Program program;
        program.props.show();
        bool readOnly = false;
        qsizetype shownLength = -1;
        program.whileEditorIsOpen(
            [&] {
                QCoreApplication::processEvents();
                const auto *text = control<QPlainTextEdit>(program.editor, "meQText");
                readOnly = text->isReadOnly();
                shownLength = text->toPlainText().size();
                program.clickIn(program.editor, "sbFinish");
            },
            [&] {
                program.props.openChosenFile(path);
                program.clickIn(program.props, "sbNext");
            });
        QVERIFY(program.prompts.errors.isEmpty());
        // A paragraph too long to edit is shown cut to what layout handles at once; lines that
        // are each short enough stay whole and editable.
        QCOMPARE(readOnly, shownCut);
        QVERIFY2(shownLength >= 0 && (shownLength < textLength / 2) == shownCut,
                 qPrintable(QStringLiteral("%1 characters shown").arg(shownLength)));
        // Stored back whole, though the editor may have shown it in a bounded way.
        QCOMPARE(program.test.QCount, count);
        QCOMPARE(program.test.question(1).QText.size(), textLength);
        QVERIFY(program.test.question(1).QText.startsWith(QStringLiteral("xxx")) ||
                program.test.question(1).QText.startsWith(QStringLiteral("yyy")));
    }
};

QTEST_MAIN(LongTextTest)
#include "longtext_test.moc"
