// A whole authoring run through both windows, as an author would do it.
#include "model/test.h"
#include "testfile/ansitext.h"
#include "testfile/scrambler.h"
#include "testfile/textlines.h"
#include "tests/support/program.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/uifixtures.h"
#include "ui/Props/tfrmprops.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/buttonedit.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

// Both tests write into one temporary folder, which goes away with this object. They use different
// file names, so neither reads what the other left behind.
class AuthoringTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { Look::applyToApplication(*qApp); }

    void authorWritesSavesScrambledReopensAndSavesPlain()
    {
        // The path is later chosen without its extension and must come back with ".tsf" added;
        // this is the full name expected in the window and on disk.
        const QString path = m_dir.filePath(QStringLiteral("algebra.tsf"));
        const QString picture = m_dir.filePath(QStringLiteral("drawing.bmp"));
        // The sides differ, so a picture stored with width and height swapped would fail the size
        // check after saving.
        QImage drawing(30, 60, QImage::Format_RGB32);
        drawing.fill(Qt::yellow);
        QVERIFY(drawing.save(picture, "BMP"));

        // Held by pointer so that the whole program can be destroyed halfway through the test,
        // before a second one opens the same file.
        auto first = std::make_unique<Program>();
        first->props.show();
        first->choosePath(m_dir.filePath(QStringLiteral("algebra")));
        QCOMPARE(first->at<ButtonEdit>(first->props, "cePath")->text(), path);
        typeInto(first->field("edName"), QStringLiteral("Алгебра"));
        typeInto(first->field("edDisc"), QStringLiteral("Математика"));
        typeInto(first->field("edPass"), QStringLiteral("секрет"));
        first->at<QPlainTextEdit>(first->props, "meDescription")
            ->setPlainText(QStringLiteral("Первая\nвторая"));
        // The count and the three upper bounds decide the last grade: with 3 questions and at most
        // 2 right answers for grade 4, grade 5 must run from 3 to 3. The two checks after the
        // typing expect exactly that, although nothing was typed into those fields.
        typeInto(first->propsSpin("seQCount"), QStringLiteral("3"));
        typeInto(first->propsSpin("seMax2"), QStringLiteral("0"));
        typeInto(first->propsSpin("seMax3"), QStringLiteral("1"));
        typeInto(first->propsSpin("seMax4"), QStringLiteral("2"));
        QCOMPARE(first->field("ed5")->text(), QStringLiteral("3"));
        QCOMPARE(first->field("edMax5")->text(), QStringLiteral("3"));
        first->at<QCheckBox>(first->props, "cbOrder")->setChecked(true);

        // The answer has to be queued before the import button is clicked inside the callback,
        // because that click is what asks for a picture.
        first->prompts.pictureAnswers.push_back(picture);
        // Each question gets a different treatment: the first is filled in completely, the second
        // only changes its right answer, the third only its time. The fields left alone show in
        // the expected file which defaults a question starts with.
        first->editQuestions([&] {
            Program &p = *first;
            p.questionText()->setPlainText(QStringLiteral("Сколько будет 2 + 2?\nВыберите ответ"));
            typeInto(p.editorSpin("seACount"), QStringLiteral("3"));
            typeInto(p.answer(1), QStringLiteral("4"));
            typeInto(p.answer(2), QStringLiteral("5"));
            typeInto(p.answer(3), QStringLiteral("четыре"));
            // Answer 1 is never ticked here, yet the file must list "1;3;": a new question starts
            // with its first answer marked as right, and this adds the third.
            p.mark(3)->setChecked(true);
            typeInto(p.editorSpin("seTime"), QStringLiteral("30"));
            p.at<QCheckBox>(p.editor, "cbImage")->setChecked(true);
            p.clickIn(p.editor, "sbImportImage");
            p.clickIn(p.editor, "sbNext");
            // Clearing the default mark first leaves only answer 2, so the file must say "2;" and
            // not "1;2;".
            p.mark(1)->setChecked(false);
            p.mark(2)->setChecked(true);
            p.clickIn(p.editor, "sbNext");
            // The times typed are 30 and 90; the second question is left alone and must be written
            // with 60.
            typeInto(p.editorSpin("seTime"), QStringLiteral("90"));
            p.clickIn(p.editor, "sbFinish");
        });
        QVERIFY(first->prompts.errors.isEmpty());
        // Ticked only after the questions are finished and just before saving, since it is the
        // saved form of the file that this test examines.
        first->at<QCheckBox>(first->props, "cbCrypt")->setChecked(true);
        first->clickIn(first->props, "sbSave");
        QVERIFY(first->prompts.errors.isEmpty());

        // The complete plain text of the file, in order. A line break inside a text is written as
        // "|||", which keeps every key on one line, and right answers are numbers each followed by
        // a semicolon. The grade names, the second question's text and its answers were never
        // typed, so they pin down the defaults.
        const QStringList expected{"[test]",
                                   "name=Алгебра",
                                   "disc=Математика",
                                   "pass=секрет",
                                   "desc=Первая|||вторая",
                                   "byor=1",
                                   "qcnt=3",
                                   "max2=0",
                                   "max3=1",
                                   "max4=2",
                                   "res2=Неудовлетворительно",
                                   "res3=Удовлетворительно",
                                   "res4=Хорошо",
                                   "res5=Отлично",
                                   "[q1]",
                                   "index_=1",
                                   "acount=3",
                                   "arigth=1;3;",
                                   "time__=30",
                                   "image_=1",
                                   "qtext_=Сколько будет 2 + 2?|||Выберите ответ",
                                   "ans1=4",
                                   "ans2=5",
                                   "ans3=четыре",
                                   "[q2]",
                                   "index_=2",
                                   "acount=2",
                                   "arigth=2;",
                                   "time__=60",
                                   "image_=0",
                                   "qtext_=Вопрос 2",
                                   "ans1=Ответ 1",
                                   "ans2=Ответ 2",
                                   "[q3]",
                                   "index_=3",
                                   "acount=2",
                                   "arigth=1;",
                                   "time__=90",
                                   "image_=0",
                                   "qtext_=Вопрос 3",
                                   "ans1=Ответ 1",
                                   "ans2=Ответ 2"};
        const QByteArray scrambled = readBytes(path);
        // Without this check a file saved plain could go unnoticed here, as the test would only be
        // looking at the text after DecryptLines.
        QVERIFY(!scrambled.startsWith("[test]"));
        QByteArrayList lines = splitLines(scrambled);
        // Works in place: from here on lines holds the plain text, which the end of the test needs
        // again for comparison with the second save.
        DecryptLines(lines);
        // The comparison covers the line ends too: CR LF between the lines and one more after the
        // last.
        QCOMPARE(decodeAnsi(joinLines(lines)),
                 expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        // The imported picture must lie beside the test under a name made for it, not under the
        // author's "drawing.bmp".
        QCOMPARE(QImage(m_dir.filePath(QStringLiteral("bitmap1.bmp")), "BMP").size(),
                 QSize(30, 60));
        // The first program is gone before the second starts, so whatever the second shows can
        // only have come from the disk.
        first.reset();

        auto second = std::make_unique<Program>();
        second->props.show();
        second->choosePath(path);
        // Choosing the path of an existing file is enough to load it; the scrambled form needs no
        // extra step from the author.
        QVERIFY(second->run.testLoaded());
        QCOMPARE(second->field("edName")->text(), QStringLiteral("Алгебра"));
        QCOMPARE(second->at<QPlainTextEdit>(second->props, "meDescription")->toPlainText(),
                 QStringLiteral("Первая\nвторая"));
        second->editQuestions([&] {
            Program &p = *second;
            QCOMPARE(p.questionText()->toPlainText(),
                     QStringLiteral("Сколько будет 2 + 2?\nВыберите ответ"));
            QCOMPARE(p.answer(3)->text(), QStringLiteral("четыре"));
            QVERIFY(p.mark(3)->isChecked());
            // The first question was saved with "image_=1", so its picture must be on view as soon
            // as the editor opens on it.
            QVERIFY(p.at<QWidget>(p.editor, "Image")->isVisible());
            p.clickIn(p.editor, "sbFinish");
        });
        // The test does not touch "cbCrypt" in this program, and the save must give the plain
        // file.
        second->clickIn(second->props, "sbSave");
        QVERIFY(second->prompts.errors.isEmpty());
        // Compares bytes, not decoded text: a trip through scrambling, loading and saving again
        // may not alter a single one.
        QCOMPARE(readBytes(path), joinLines(lines));
    }

    void changingOnlyTheCountToOneWritesTheKnownFile()
    {
        Program program;
        program.props.show();
        const QString path = m_dir.filePath(QStringLiteral("one.tsf"));
        program.choosePath(path);
        // The count is the only value typed, so everything else in the file is a default, checked
        // byte for byte against the stored sample.
        typeInto(program.propsSpin("seQCount"), QStringLiteral("1"));
        program.editQuestions([&] { program.clickIn(program.editor, "sbFinish"); });
        program.clickIn(program.props, "sbSave");
        QVERIFY(program.prompts.errors.isEmpty());
        QCOMPARE(readBytes(path), readBytes(testDataPath(QStringLiteral("one-question.tsf"))));
    }
};

// Runs initTestCase first and then the tests in the order they are declared. The .moc include
// after it is needed because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(AuthoringTest)
#include "authoring_test.moc"
