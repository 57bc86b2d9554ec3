// Questions come in from other tools' files through a preview that changes nothing until it is
// accepted, and go out again as those files; the preview window is tested on its own too.
#include "formats/common/importfile.h"
#include "formats/gift/giftreader.h"
#include "picture/bitmapfile.h"
#include "tests/support/program.h"
#include "ui/Import/importpreview.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Three questions: one right answer, two right answers of three, and a ":"-escaped text.
const QByteArray threeQuestions = "// quiz\n"
                                  "::a::Сколько будет 2+2? {~3 =4 ~5}\n"
                                  "\n"
                                  "Какие числа чётные? {~%50%2 ~%-100%3 ~%50%4}\n"
                                  "\n"
                                  "Время\\: сколько часов в сутках? {=24 ~12}\n";

// The second question has answers but no right one; the others are taken.
const QByteArray oneBroken = "Первый? {=да ~нет}\n"
                             "\n"
                             "Второй? {~да ~нет}\n"
                             "\n"
                             "Третий? {=да ~нет}\n";

// A flat picture with a single odd pixel in its bottom right corner. Because it is not symmetric,
// a picture that comes back mirrored or upside down differs: turned over, the red pixel would sit
// at (2, 0) instead of (2, 1).
QImage pattern()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    image.setPixel(2, 1, qRgb(250, 0, 0));
    return image;
}

// Two questions under the category path $course$/Физика/Оптика, whose last part becomes the test's
// name. The first refers to p.png through @@PLUGINFILE@@ and carries that file as base64, so the
// name in the img tag and the one in the file element must stay the same. The second has no
// picture, and its right answer comes second, which gives the key "2;".
QByteArray moodleWithPicture()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pattern().save(&buffer, "PNG");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
           "<question type=\"category\"><category><text>$course$/Физика/Оптика</text>"
           "</category></question>\n"
           "<question type=\"multichoice\"><name><text>p</text></name>"
           "<questiontext format=\"html\"><text><![CDATA[<p>Что на рисунке?</p>"
           "<img src=\"@@PLUGINFILE@@/p.png\">]]></text>"
           "<file name=\"p.png\" path=\"/\" encoding=\"base64\">" +
           png.toBase64() +
           "</file></questiontext><single>true</single>"
           "<answer fraction=\"100\"><text>Линза</text></answer>"
           "<answer fraction=\"0\"><text>Призма</text></answer></question>\n"
           "<question type=\"multichoice\"><name><text>q</text></name>"
           "<questiontext format=\"html\"><text>Без рисунка</text></questiontext>"
           "<answer fraction=\"0\"><text>А</text></answer>"
           "<answer fraction=\"100\"><text>Б</text></answer></question>\n</quiz>\n";
}

// Reads one column from top to bottom. QTableWidget::item returns null for a cell that was never
// filled, so the column asked for must have an item in each row.
QStringList column(const QTableWidget &table, int c)
{
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row)
        cells.append(table.item(row, c)->text());
    return cells;
}

// The right answers in question order, each key holding answer numbers counted from 1 with a
// semicolon after each: answers 1 and 3 give "1;3;".
QStringList keysOf(const std::vector<TQuestion> &questions)
{
    QStringList keys;
    for (const TQuestion &q : questions)
        keys.append(q.ARight);
    return keys;
}

// What the window handed to the preview, and how the author answered it.
struct PreviewSeen
{
    // Stays 0 when the import stops before a preview, as with a file that cannot be read; the
    // other members then keep their empty defaults.
    int shown = 0;
    qsizetype questions = 0;
    QStringList problems;
    // Paths of existing picture files that the import would overwrite, as the window passed them
    // to the preview.
    QStringList replaced;
    QString boundsOffered; // the offer's text, empty when none was made
};

} // namespace

// Runs the import and export both on ImportPreview alone and through a whole Program whose dialogs
// are answered from queues in program.prompts. A test queues its answers, triggers the action,
// then checks the fields, the files in its own folder and the question table. The table is built
// when the editor opens, so checks on program.test.Questions come after listEntries or
// editQuestions.
class ImportTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Gives a path in the current test's folder without creating anything, so it also serves for
    // files that must not exist.
    QString file(const QString &name) const { return m_dir->filePath(name); }
    // Writes the bytes and returns their path, ready to hand to an import. A failed write ends the
    // whole run, since results after it would say nothing about the import.
    QString fixture(const QString &name, const QByteArray &bytes) const
    {
        if (!writeBytes(file(name), bytes))
            qFatal("cannot write fixture");
        return file(name);
    }

    // Chooses path in the import dialog; the preview answers seconds (nothing: cancelled), with
    // the bounds it offers taken or not.
    static PreviewSeen importInto(Program &program, const QString &path,
                                  std::optional<qint32> seconds, bool takeBounds = true)
    {
        // Previews recorded by an earlier import in the same Program would otherwise be counted in
        // shown.
        program.prompts.importPreviews.clear();
        // The answers have to be in place before the trigger: the action asks its questions while
        // it runs, and the records are read straight after it.
        program.prompts.importPreviewAnswer = seconds;
        program.prompts.importTakesBounds = takeBounds;
        program.prompts.questionFileAnswers.push_back(path);
        program.at<QAction>(program.props, "actImportQuestions")->trigger();
        PreviewSeen seen;
        seen.shown = int(program.prompts.importPreviews.size());
        for (const auto &[result, replaced, countNow] : program.prompts.importPreviews) {
            // Builds the real preview window from what the program handed over, so the results are
            // the rows and texts an author would see, not the raw import data.
            ImportPreview preview(result, replaced);
            preview.offerBoundsFrom(countNow);
            seen.questions = preview.questionTable()->rowCount();
            for (int row = 0; row < preview.problemList()->count(); ++row)
                seen.problems.append(preview.problemList()->item(row)->text());
            seen.replaced = replaced;
            // This preview is not shown on screen, so isVisible would be false for the box either
            // way; isHidden tells whether the window itself hid the offer.
            if (!preview.boundsBox()->isHidden())
                seen.boundsOffered = preview.boundsBox()->text();
        }
        return seen;
    }

    // Reads the list through the open editor. Opening it also builds the question table from the
    // import or from defaults, so this call changes the program's state: afterwards
    // program.test.Questions is filled and importing is switched off.
    static QStringList listEntries(Program &program)
    {
        QStringList entries;
        program.editQuestions([&] {
            auto *list = program.at<QListWidget>(program.editor, "lbQList");
            for (int row = 0; row < list->count(); ++row)
                entries.append(list->item(row)->text());
        });
        return entries;
    }

private slots:
    // Runs before each test function and each data row. Replacing the pointer deletes the previous
    // folder with its files, so no fixture or written picture carries over to the next test.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void previewShowsTakenQuestionsProblemsAndReplacedFiles()
    {
        // Two texts joined by a blank line: three good questions from the first and two from the
        // second make five taken, with one refused between them.
        const ImportResult result = readGift(QString::fromUtf8(threeQuestions + "\n" + oneBroken));
        ImportPreview preview(result, {QStringLiteral("bitmap2.bmp")});
        // The numbers are those the questions will have in the test, so the refused one leaves no
        // gap.
        QCOMPARE(column(*preview.questionTable(), 0), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(preview.questionTable()->item(2, 1)->text(),
                 QStringLiteral("Время: сколько часов в сутках?"));
        QCOMPARE(preview.questionTable()->item(1, 2)->text(), QStringLiteral("1) 2; 2) 3; 3) 4"));
        // The first question's right answer is its second, the next has two right answers, and the
        // others have theirs first.
        QCOMPARE(column(*preview.questionTable(), 3), QStringList({"2", "1, 3", "1", "1", "1"}));
        QCOMPARE(preview.problemList()->count(), 1);
        QVERIFY2(preview.problemList()->item(0)->text().startsWith(QStringLiteral("Строка 10:")),
                 qPrintable(preview.problemList()->item(0)->text()));
        QCOMPARE(preview.replacedList()->count(), 1);
        QCOMPARE(preview.replacedList()->item(0)->text(), QStringLiteral("bitmap2.bmp"));
        QCOMPARE(preview.secondsBox()->minimum(), 0);
        QCOMPARE(preview.secondsBox()->maximum(), 1000);
        QCOMPARE(preview.defaultSeconds(), 60);
        preview.secondsBox()->setValue(90);
        QCOMPARE(preview.defaultSeconds(), 90);
        QVERIFY(preview.acceptButton()->isEnabled());

        // The answers get as much room as the question, the number only what it needs.
        preview.show();
        // The column widths compared below are settled by the window's layout, so they are read
        // once it is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const QHeaderView *header = preview.questionTable()->horizontalHeader();
        QCOMPARE(header->sectionSize(2), header->sectionSize(1));
        QVERIFY(header->sectionSize(0) < header->sectionSize(2) / 4);
    }

    // One question with an unclosed brace and 250 good ones. The test holds 200, so 50 find no
    // room, and with the broken one 51 are not taken.
    void previewNamesFormatAndEncodingAndCountsWhatIsNotTaken()
    {
        QByteArray bytes = "Сломан {=а\n\n";
        for (int n = 1; n <= 250; ++n)
            bytes += "Q" + QByteArray::number(n) + " {=a ~b}\n\n";
        const ImportResult result = importQuestionBytes(bytes, QStringLiteral("q.txt"));
        // The bytes are valid UTF-8, so there is no doubt to settle; the callback ends the run if
        // the preview reads the file a second time.
        ImportPreview preview(result, {}, nullptr,
                              [](const QString &) -> ImportResult { qFatal("read again"); });
        QCOMPARE(preview.questionTable()->rowCount(), 200);
        QCOMPARE(preview.takenLabel()->text(),
                 QStringLiteral("Будут взяты вопросы: 200. Не взято: 51 (не подошли: 1, не "
                                "поместились в тест: 50)."));
        QCOMPARE(preview.sourceLabel()->text(), QStringLiteral("Формат: GIFT; кодировка: UTF-8."));
        QVERIFY(preview.encodingBox()->isHidden());
    }

    // KOI8-R text of this length can be decoded but not recognised with confidence, so the preview
    // shows its encoding box and reads the same bytes again through the callback with the encoding
    // chosen.
    void doubtfulEncodingCanBeChosenAndTheFileIsShownAgain()
    {
        QStringEncoder koi8("KOI8-R");
        const QByteArray bytes = koi8.encode(QStringLiteral("Столица? {=Москва ~Тула}"));
        QStringList asked;
        ImportResult result = importQuestionBytes(bytes, QStringLiteral("q.gift"));
        QVERIFY(!result.encodingConfident);
        // Keeps the order of the requests as well as their number, which shows that one choice
        // leads to one reading.
        const ImportReread reread = [&](const QString &encoding) {
            asked.append(encoding);
            return importQuestionBytes(bytes, QStringLiteral("q.gift"), encoding);
        };
        ImportPreview preview(result, {}, nullptr, reread);
        QVERIFY(!preview.encodingBox()->isHidden());
        // UTF-8 is never the guess for bytes that are not UTF-8, so both choices read again.
        for (const QString &encoding : {QStringLiteral("UTF-8"), QStringLiteral("KOI8-R")}) {
            const int index = preview.encodingBox()->findText(encoding);
            preview.encodingBox()->setCurrentIndex(index);
            // Qt emits activated when a user picks an entry, not when setCurrentIndex is called
            // from code, so the test emits it itself.
            emit preview.encodingBox()->activated(index);
        }
        QCOMPARE(asked, QStringList({"UTF-8", "KOI8-R"}));
        // KOI8-R is chosen last, so the table must have recovered from the unreadable UTF-8
        // reading before it.
        QCOMPARE(preview.questionTable()->item(0, 1)->text(), QStringLiteral("Столица?"));
        QCOMPARE(preview.result().encoding, QStringLiteral("KOI8-R"));
        QVERIFY(preview.sourceLabel()->text().startsWith(
            QStringLiteral("Формат: GIFT; кодировка: KOI8-R (угадана неуверенно")));
    }

    // Both answers are marked wrong, so the only question is refused. The problem is still listed,
    // while accepting is disabled and the empty list of replaced files is hidden.
    void previewOfNothingTakenCannotBeAccepted()
    {
        const ImportResult result = readGift(QStringLiteral("Что? {~а ~б}\n"));
        ImportPreview preview(result, {});
        QCOMPARE(preview.questionTable()->rowCount(), 0);
        QCOMPARE(preview.problemList()->count(), 1);
        QVERIFY(!preview.acceptButton()->isEnabled());
        QVERIFY(preview.replacedList()->isHidden());
    }

    // Kept at 1 / 3 / 5, the bounds of ten questions put grade 5 out of reach of two; the preview
    // offers bounds in the same proportions for the count the import brings.
    void importChangingTheCountOffersBoundsInProportion_data()
    {
        QTest::addColumn<QString>("countNow");
        QTest::addColumn<bool>("take");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QStringList>("bounds"); // seMax2 to seMax4, then grade 5's row
        QTest::newRow("taken") << QStringLiteral("10") << true << true
                               << QStringList{"0", "1", "1", "2", "2"};
        QTest::newRow("declined") << QStringLiteral("10") << false << true
                                  << QStringList{"1", "3", "5", "6", "2"};
        // The count is already two before the import, so no offer is made even though the answer
        // would take one, and the bounds stay as they were.
        QTest::newRow("count unchanged")
            << QStringLiteral("2") << true << false << QStringList{"1", "3", "5", "6", "2"};
    }

    void importChangingTheCountOffersBoundsInProportion()
    {
        QFETCH(QString, countNow);
        QFETCH(bool, take);
        QFETCH(bool, offered);
        QFETCH(QStringList, bounds);
        Program program;
        // The count has to be entered before the import, because the offer depends on the count
        // the window holds when the preview opens.
        typeInto(program.propsSpin("seQCount"), countNow);
        const PreviewSeen seen = importInto(
            program, fixture(QStringLiteral("two.gift"), "Да? {=да ~нет}\n\nНет? {~да =нет}\n"), 30,
            take);
        QCOMPARE(seen.questions, 2);
        // Grade 4 would have to start at 2 and end at 1, so the offer says it is not given.
        QCOMPARE(seen.boundsOffered,
                 offered ? QStringLiteral("Границы оценок для 2 вопросов в тех же долях, что по "
                                          "умолчанию: 2 — от 0 до 0; 3 — от 1 до 1; 4 — не "
                                          "ставится; 5 — от 2 до 2")
                         : QString());
        const QStringList shown{program.propsSpin("seMax2")->text(),
                                program.propsSpin("seMax3")->text(),
                                program.propsSpin("seMax4")->text(), program.field("ed5")->text(),
                                program.field("edMax5")->text()};
        QCOMPARE(shown, bounds);
        QVERIFY(program.prompts.errors.isEmpty());
    }

    void acceptedGiftImportBecomesTheQuestionTable()
    {
        Program program;
        const PreviewSeen seen =
            importInto(program, fixture(QStringLiteral("quiz.gift"), threeQuestions), 45);
        QCOMPARE(seen.shown, 1);
        QCOMPARE(seen.questions, 3);
        // With no path entered, the test is placed beside the imported file under the same base
        // name, and its name follows the file too.
        QCOMPARE(program.at<ButtonEdit>(program.props, "cePath")->text(), file("quiz.tsf"));
        QCOMPARE(program.field("edName")->text(), QStringLiteral("quiz"));
        QCOMPARE(program.propsSpin("seQCount")->text(), QStringLiteral("3"));
        QCOMPARE(program.field("edMax5")->text(), QStringLiteral("3"));
        QVERIFY(program.prompts.errors.isEmpty());

        // The list is read before the checks on program.test, because opening the editor is what
        // moves the imported questions into the table.
        QCOMPARE(listEntries(program), QStringList({"Вопрос 1", "Вопрос 2", "Вопрос 3"}));
        QCOMPARE(program.test.QCount, 3);
        QCOMPARE(keysOf(program.test.Questions), QStringList({"2;", "1;3;", "1;"}));
        QCOMPARE(program.test.Questions[2].QText, QStringLiteral("Время: сколько часов в сутках?"));
        for (const TQuestion &q : program.test.Questions)
            QCOMPARE(q.Time, 45);
        // The table now exists, so another import is no longer offered.
        QVERIFY(!program.at<QAction>(program.props, "actImportQuestions")->isEnabled());
    }

    // Imported questions wait until the editor opens; opening a test file in between must drop
    // them, or the editor would show three imported questions in place of the file's one.
    void testOpenedAfterTheImportReplacesItsQuestions()
    {
        Program program;
        importInto(program, fixture(QStringLiteral("quiz.gift"), threeQuestions), 60);
        const QString opened = file(QStringLiteral("opened.tsf"));
        QVERIFY(QFile::copy(testDataPath(QStringLiteral("one-question.tsf")), opened));
        // The import named the test, so opening asks first; "Открыть".
        program.prompts.confirmAnswers.push_back(true);
        program.props.openChosenFile(opened);
        QCOMPARE(program.prompts.questions.size(), 1);
        QCOMPARE(listEntries(program), QStringList{QStringLiteral("Вопрос 1")});
        QCOMPARE(program.test.question(1).QText, QStringLiteral("Вопрос 1"));
        // The first imported question has the key "2;", so "1;" shows that the question comes from
        // the opened file.
        QCOMPARE(program.test.question(1).ARight, QStringLiteral("1;"));
    }

    // The count box can be edited while the import is waiting. The imported questions decide:
    // building the table puts 3 back in the box instead of adding four default questions or
    // cutting the table.
    void countChangedAfterTheImportStillGivesTheImportedTable()
    {
        Program program;
        importInto(program, fixture(QStringLiteral("quiz.gift"), threeQuestions), 60);
        program.propsSpin("seQCount")->setText(QStringLiteral("7"));
        QCOMPARE(listEntries(program).size(), 3);
        QCOMPARE(program.propsSpin("seQCount")->text(), QStringLiteral("3"));
        QCOMPARE(program.test.Questions.size(), std::size_t(3));
    }

    // An import fills in the name and path where they are still untouched. Here both are set
    // first, so the names it would derive from quiz.gift must not replace them.
    void typedNameAndPathAreKept()
    {
        Program program;
        program.field("edName")->setText(QStringLiteral("Контрольная"));
        program.at<ButtonEdit>(program.props, "cePath")->setText(file("mine.tsf"));
        importInto(program, fixture(QStringLiteral("quiz.gift"), threeQuestions), 60);
        QCOMPARE(program.field("edName")->text(), QStringLiteral("Контрольная"));
        QCOMPARE(program.at<ButtonEdit>(program.props, "cePath")->text(), file("mine.tsf"));
    }

    // The values checked are those of a fresh window: no path, the default name and ten questions.
    void cancelledPreviewChangesNothing()
    {
        Program program;
        const PreviewSeen seen =
            importInto(program, fixture(QStringLiteral("quiz.gift"), threeQuestions), std::nullopt);
        QCOMPARE(seen.shown, 1);
        QCOMPARE(program.at<ButtonEdit>(program.props, "cePath")->text(), QString());
        QCOMPARE(program.field("edName")->text(), QStringLiteral("Новый тест"));
        QCOMPARE(program.propsSpin("seQCount")->text(), QStringLiteral("10"));
        QVERIFY(program.run.importedQuestions().empty());
        // Checked before listEntries, which builds the table and thereby disables the action.
        QVERIFY(program.at<QAction>(program.props, "actImportQuestions")->isEnabled());
        QCOMPARE(listEntries(program).size(), 10);
        QCOMPARE(program.test.Questions[0], defaultQuestion(1));
    }

    void previewListsTheBrokenQuestion()
    {
        Program program;
        const PreviewSeen seen =
            importInto(program, fixture(QStringLiteral("broken.gift"), oneBroken), std::nullopt);
        QCOMPARE(seen.questions, 2);
        QCOMPARE(seen.problems.size(), 1);
        QVERIFY2(seen.problems[0].startsWith(QStringLiteral("Строка 3:")),
                 qPrintable(seen.problems[0]));
    }

    // The seconds are set as if the author would accept, so an error with no preview shows that
    // the import stopped at reading the file.
    void unreadableFileIsReportedAndNoPreviewShown()
    {
        Program program;
        const PreviewSeen seen = importInto(program, file("missing.gift"), 60);
        QCOMPARE(seen.shown, 0);
        QCOMPARE(program.prompts.errors.size(), 1);
        QVERIFY(program.run.importedQuestions().empty());
    }

    void moodlePictureIsWrittenBesideANewTestNamedAfterTheCategory()
    {
        Program program;
        fixture(QStringLiteral("optics.tsf"), "taken"); // the offered name must not replace it
        const PreviewSeen seen =
            importInto(program, fixture(QStringLiteral("optics.xml"), moodleWithPicture()), 30);
        QCOMPARE(seen.questions, 2);
        QCOMPARE(seen.replaced, QStringList());
        QCOMPARE(program.at<ButtonEdit>(program.props, "cePath")->text(), file("optics-2.tsf"));
        QCOMPARE(program.field("edName")->text(), QStringLiteral("Оптика"));
        // The number in the file name is the question's number. Both sides are in RGB32, because
        // QImage compares unequal when the formats differ in more than their alpha handling.
        QCOMPARE(readBitmap(file("bitmap1.bmp")).convertToFormat(QImage::Format_RGB32), pattern());
        QVERIFY(!QFileInfo::exists(file("bitmap2.bmp")));
        QCOMPARE(program.run.importedQuestions()[0].HasImage, true);
        QCOMPARE(program.run.importedQuestions()[1].HasImage, false);
    }

    // The pictures belong in the folder of the test's path, so the path is set first and both old
    // files are put there. The list names just the file that question 1 would overwrite, and
    // cancelling leaves its bytes as they were.
    void existingPicturesAreNamedAndCancelKeepsThem()
    {
        Program program;
        program.at<ButtonEdit>(program.props, "cePath")->setText(file("t.tsf"));
        fixture(QStringLiteral("bitmap1.bmp"), "old");
        fixture(QStringLiteral("bitmap2.bmp"), "old"); // question 2 has no picture to write
        const PreviewSeen seen = importInto(
            program, fixture(QStringLiteral("optics.xml"), moodleWithPicture()), std::nullopt);
        QCOMPARE(seen.replaced, QStringList({file("bitmap1.bmp")}));
        QCOMPARE(readBytes(file("bitmap1.bmp")), QByteArray("old"));
    }

    void exportBeforeBuildingWritesWhatTheTableWouldHold()
    {
        Program program;
        importInto(program, fixture(QStringLiteral("quiz.gift"), threeQuestions), 60);
        // The two targets are used in order, one for each trigger below: GIFT first, then Aiken.
        program.prompts.exportAnswers.push_back(ExportTarget{file("out.gift"), ExportFormat::Gift});
        program.prompts.exportAnswers.push_back(ExportTarget{file("out.txt"), ExportFormat::Aiken});
        auto *exportAction = program.at<QAction>(program.props, "actExportQuestions");
        exportAction->trigger();
        // GIFT can hold all three questions, so there is nothing to report. Looking before the
        // second export shows that the later message comes from Aiken.
        QVERIFY(program.prompts.plainMessages.isEmpty());
        exportAction->trigger();
        QVERIFY(program.prompts.errors.isEmpty());

        const ImportResult gift = importQuestionFile(file("out.gift"));
        QCOMPARE(gift.questions.size(), std::size_t(3));
        QCOMPARE(gift.questions[1].question.ARight, QStringLiteral("1;3;"));
        QCOMPARE(gift.questions[2].question.QText,
                 QStringLiteral("Время: сколько часов в сутках?"));

        const ImportResult aiken = importQuestionFile(file("out.txt"));
        // Aiken allows one right answer per question, so question 2 with its two is left out and
        // named in the message. The second question read back is therefore the third of the table,
        // whose first answer is 24.
        QCOMPARE(aiken.questions.size(), std::size_t(2));
        QCOMPARE(aiken.questions[1].question.Answers[0], QStringLiteral("24"));
        QCOMPARE(program.prompts.plainMessages.size(), 1);
        QVERIFY2(program.prompts.plainMessages[0].contains(QStringLiteral("Вопрос 2")),
                 qPrintable(program.prompts.plainMessages[0]));

        // Nothing of the window's own state was built.
        QVERIFY(!program.run.questionsReady());
        QVERIFY(program.test.Questions.empty());
    }

    // A round trip: the import writes the picture as a bitmap beside the test, the export puts it
    // into the XML, and reading that back must give the same pixels for question 1 and none for
    // question 2.
    void moodleExportCarriesThePictureFileBesideTheTest()
    {
        Program program;
        importInto(program, fixture(QStringLiteral("optics.xml"), moodleWithPicture()), 30);
        program.prompts.exportAnswers.push_back(
            ExportTarget{file("out.xml"), ExportFormat::MoodleXml});
        program.at<QAction>(program.props, "actExportQuestions")->trigger();
        QVERIFY(program.prompts.errors.isEmpty());
        const ImportResult moodle = importQuestionFile(file("out.xml"));
        QCOMPARE(moodle.questions.size(), std::size_t(2));
        QCOMPARE(moodle.questions[0].picture.convertToFormat(QImage::Format_RGB32), pattern());
        QVERIFY(moodle.questions[1].picture.isNull());
        QCOMPARE(moodle.questions[1].question.ARight, QStringLiteral("2;"));
    }

    void exportAfterBuildingWritesTheEditedTable()
    {
        Program program;
        program.at<ButtonEdit>(program.props, "cePath")->setText(file("t.tsf"));
        program.propsSpin("seQCount")->setText(QStringLiteral("2"));
        // Finishing the editor stores the new text in the table, and from then on the export must
        // take its questions from there. Question 2 is left alone and keeps its default text.
        program.editQuestions([&] {
            program.questionText()->setPlainText(QStringLiteral("Изменённый"));
            program.clickIn(program.editor, "sbFinish");
        });
        program.prompts.exportAnswers.push_back(std::nullopt); // cancelled: nothing written
        program.prompts.exportAnswers.push_back(ExportTarget{file("out.gift"), ExportFormat::Gift});
        auto *exportAction = program.at<QAction>(program.props, "actExportQuestions");
        exportAction->trigger();
        QVERIFY(!QFileInfo::exists(file("out.gift")));
        exportAction->trigger();
        const ImportResult gift = importQuestionFile(file("out.gift"));
        QCOMPARE(gift.questions.size(), std::size_t(2));
        QCOMPARE(gift.questions[0].question.QText, QStringLiteral("Изменённый"));
        QCOMPARE(gift.questions[1].question.QText, QStringLiteral("Вопрос 2"));
    }
};

// Supplies main with an application object, which the widgets need. The class is declared in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(ImportTest)
#include "import_test.moc"
