/*
 * Qt tests of printing from the dialogs to the finished paper: the options dialog, the remembered
 * choices, the preview, the print and save commands, and the main window that offers them. Where
 * commands run, a test first puts the answers a user would give into the shared m_prompts, then
 * calls the command and reads back from m_prompts what it asked, previewed or reported. Saved and
 * previewed booklets are judged by the text pdftotext reads out of their PDF, and the preview by
 * grabbed pixels and its count of drawn pages.
 */
#include "authoring/authoringrun.h"
#include "paper/booklet.h"
#include "paper/paperpdf.h"
#include "picture/questionpicture.h"
#include "tests/paper/paperreading.h"
#include "tests/paper/papertests.h"
#include "tests/paper/pdftext.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/uifixtures.h"
#include "ui/Print/bookletpreview.h"
#include "ui/Print/papercommands.h"
#include "ui/Print/printchoices.h"
#include "ui/Print/printoptionsdialog.h"
#include "ui/Props/tfrmprops.h"
#include "ui/common/questioneditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// The text of each booklet the commands previewed.
QStringList previewTexts(const RecordingPrompts &prompts)
{
    QStringList texts;
    // Pages are joined by form feeds so that each booklet gives one string, and the size of the
    // list counts booklets, not pages.
    for (const Booklet &booklet : prompts.previewedBooklets)
        texts << pdfPages(renderPdf(booklet, {})).join(u'\f');
    return texts;
}

// What the preview's page area shows now, painted as the screen would.
QImage viewedPages(BookletPreview &preview)
{
    // Only the viewport is grabbed, so the scroll bars, which move with the page, cannot make two
    // views differ. grab() paints at once, so drawnPageCount() is up to date when this returns.
    return preview.findChild<QScrollArea *>(QStringLiteral("scrollPages"))
        ->viewport()
        ->grab()
        .toImage();
}

bool hasInk(const QImage &image)
{
    // One point darker than a quarter of the grey range is enough; white paper at 255 or a
    // mid-grey surround at 128 does not count.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 64)
                return true;
        }
    }
    return false;
}

// TfrmProps needs a question editor to be constructed; this one ignores every call, as the
// printing test opens no questions.
class NoEditor : public QuestionEditor
{
public:
    void clearQuestionList() override {}
    void appendQuestionEntry(const QString &) override {}
    void showModal() override {}
    void showModalAt(qint32) override {}
};

PaperOptions variants(int count)
{
    // Fields not set here keep their defaults, which callers rely on: the saved PDF is expected to
    // hold an answer key for each variant.
    PaperOptions options;
    options.variants = count;
    options.shuffleNumber = 77;
    return options;
}

// Options that differ from the defaults in every choice.
PaperOptions everyChoiceChanged()
{
    // The shuffle number stays at its default, since it is not a remembered choice; tests that
    // need one set it themselves.
    PaperOptions options;
    options.variants = 4;
    options.asWritten = true;
    options.answerSheet = false;
    options.sheetKind = SheetKind::Hand;
    options.key = false;
    options.paper = PaperSize::Letter;
    options.largeFont = true;
    return options;
}

} // namespace

// Qt Test runs the private slots as tests, except init(), which comes before each one, and a slot
// ending in _data, which supplies rows to its namesake.
class PrintWindowsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingPrompts m_prompts;

    // Commands over test, whose dialogs are recorded.
    std::unique_ptr<PaperCommands> commandsFor(QWidget &owner, const TTest &test)
    {
        // The lambda holds its own copy of test, so changes made to the caller's test after this
        // call are not printed. Declare owner before the returned pointer, so that the commands
        // are destroyed while their owner still exists.
        return std::make_unique<PaperCommands>(owner, m_prompts, [test] { return test; });
    }

private slots:
    // Clears both the recorded calls and the prepared answers, so no test inherits a choice from
    // the one before. m_dir is not emptied, so tests that write files there use different names.
    void init() { m_prompts = RecordingPrompts(); }

    void optionsDialogStartsWithOneVariantTheShuffleNumberAndEverythingPrinted()
    {
        PrintOptionsDialog dialog(QStringLiteral("Печать"), 123456789);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Печать"));
        QCOMPARE(dialog.variants(), 1);
        QCOMPARE(dialog.shuffleNumber(), quint64(123456789));
        QVERIFY(dialog.answerSheet());
        QVERIFY(dialog.key());
        auto *count = control<QSpinBox>(dialog, "seVariants");
        QCOMPARE(count->minimum(), MinVariants);
        QCOMPARE(count->maximum(), MaxVariants);
    }

    void optionsDialogReadsWhatTheAuthorSet()
    {
        PrintOptionsDialog dialog(QStringLiteral("Печать"), 1);
        control<QSpinBox>(dialog, "seVariants")->setValue(7);
        // This is 2^64 - 1, the largest quint64; reading it through a signed 64-bit number or a
        // double would fail or change its value.
        control<QLineEdit>(dialog, "edShuffleNumber")
            ->setText(QStringLiteral("18446744073709551615"));
        control<QCheckBox>(dialog, "cbAnswerSheet")->setChecked(false);
        const PaperOptions options = dialog.options();
        QCOMPARE(options.variants, 7);
        QCOMPARE(options.shuffleNumber, quint64(18446744073709551615u));
        QVERIFY(!options.answerSheet);
        QVERIFY(options.key);
    }

    void optionsDialogOpensWithTheChoicesGivenAndReadsEveryControl()
    {
        PaperOptions chosen = everyChoiceChanged();
        PrintOptionsDialog dialog(QStringLiteral("Печать"), 99, chosen);
        // The number passed to the constructor wins over the one inside the given options, so the
        // expected value takes 99 before the comparison.
        chosen.shuffleNumber = 99;
        QCOMPARE(dialog.options(), chosen);

        control<QCheckBox>(dialog, "cbAsWritten")->setChecked(false);
        control<QComboBox>(dialog, "cmbSheetKind")->setCurrentIndex(0);
        control<QComboBox>(dialog, "cmbPaper")->setCurrentIndex(0);
        // The dialog opened without an answer sheet, so the kind of sheet cannot be chosen yet.
        // This must be checked before the box is ticked below; setCurrentIndex() works on a
        // disabled combo box all the same.
        QVERIFY(!control<QComboBox>(dialog, "cmbSheetKind")->isEnabled());
        control<QCheckBox>(dialog, "cbLarge")->setChecked(false);
        control<QCheckBox>(dialog, "cbAnswerSheet")->setChecked(true);
        QVERIFY(control<QComboBox>(dialog, "cmbSheetKind")->isEnabled());
        const PaperOptions read = dialog.options();
        QVERIFY(!read.asWritten);
        QCOMPARE(read.sheetKind, SheetKind::Machine);
        QCOMPARE(read.paper, PaperSize::A4);
        QVERIFY(!read.largeFont);
        QVERIFY(read.answerSheet);
    }

    void shuffleNumberFieldShowsTheLargestNumberWhole()
    {
        PrintOptionsDialog dialog(QStringLiteral("Печать"), 18446744073709551615u);
        // The layout gives the field its real width only when the dialog is shown.
        dialog.show();
        auto *field = control<QLineEdit>(dialog, "edShuffleNumber");
        QVERIFY(field->width() >
                field->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551615")));
    }

    void choicesAreRememberedButNotTheShuffleNumber()
    {
        QSettings settings(m_dir.filePath(QStringLiteral("choices.ini")), QSettings::IniFormat);
        // Settings with nothing stored must load as the defaults.
        QCOMPARE(loadPrintChoices(settings), PaperOptions());
        PaperOptions chosen = everyChoiceChanged();
        chosen.shuffleNumber = 12345;
        storePrintChoices(settings, chosen);
        // The stored options had 12345, but loading must give 0 there and every other choice
        // unchanged.
        chosen.shuffleNumber = 0;
        QCOMPARE(loadPrintChoices(settings), chosen);
        // Writing the key directly bypasses storePrintChoices(), as a settings file edited by hand
        // would; the count of 99 must come back limited to MaxVariants.
        settings.setValue(QStringLiteral("print/variants"), 99);
        QCOMPARE(loadPrintChoices(settings).variants, MaxVariants);
    }

    void shuffleNumberAboveTheLargestCannotBeAccepted()
    {
        PrintOptionsDialog dialog(QStringLiteral("Печать"), 1);
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // 2^64 is one more than a quint64 holds. OK must follow the text as it changes: off for
        // this number, on again for 5.
        control<QLineEdit>(dialog, "edShuffleNumber")
            ->setText(QStringLiteral("18446744073709551616"));
        QVERIFY(!ok->isEnabled());
        control<QLineEdit>(dialog, "edShuffleNumber")->setText(QStringLiteral("5"));
        QVERIFY(ok->isEnabled());
    }

    void cancelledOptionsPrintNothing()
    {
        // printOptions is left unset, which stands for a cancelled dialog. The two titles prove
        // that both commands did ask before stopping.
        QWidget owner;
        const auto commands = commandsFor(owner, paperTest(3));
        commands->printTest();
        commands->savePdf();
        QCOMPARE(m_prompts.printOptionTitles, QStringList({"Печать", "Сохранить в PDF"}));
        QVERIFY(m_prompts.previewedBooklets.empty());
        QVERIFY(m_prompts.suggestedPdfFiles.isEmpty());
        QVERIFY(m_prompts.plainMessages.isEmpty());
    }

    void printPreviewsEveryVariantAndNamesMissingPicturesInOneBox()
    {
        TTest test = paperTest(4, false, m_dir.filePath(QStringLiteral("физика.tsf")));
        // No bitmap files are written for questions 2 and 4, so both pictures are missing; the
        // preview must still open, and a single message must name both paths.
        test.question(2).HasImage = true;
        test.question(4).HasImage = true;
        QWidget owner;
        const auto commands = commandsFor(owner, test);
        m_prompts.printOptions = variants(3);
        commands->printTest();
        const QStringList previews = previewTexts(m_prompts);
        QCOMPARE(previews.size(), 1);
        QVERIFY(previews.front().contains(QStringLiteral("Вариант №3")));
        QVERIFY(!previews.front().contains(QStringLiteral("Вариант №4")));
        QCOMPARE(m_prompts.plainMessages.size(), 1);
        const QString box = m_prompts.plainMessages.front();
        QVERIFY(box.contains(PicturePath(test.TestPath, 2)));
        QVERIFY(box.contains(PicturePath(test.TestPath, 4)));
    }

    void previewDrawsOnlyThePagesInViewAndKeepsTheLastFew()
    {
        // Sixty questions in three variants fill more than 20 pages, far more than the preview
        // keeps, so the last step can push the first page out.
        const Booklet booklet = buildBooklet(paperTest(60), variants(3));
        const int pages = int(booklet.pages.size());
        QVERIFY(pages > 20);
        BookletPreview preview(booklet);
        preview.show();
        const QImage first = viewedPages(preview);
        // One page may be in view, or two where their edges meet. The jump to the end may add two
        // more, hence the limit of 4 below, however many pages were skipped.
        QVERIFY(preview.drawnPageCount() >= 1);
        QVERIFY(preview.drawnPageCount() <= 2);
        QVERIFY(hasInk(first));

        preview.showPage(pages - 1);
        const QImage last = viewedPages(preview);
        const int drawnByThen = preview.drawnPageCount();
        QVERIFY(drawnByThen <= 4);
        QVERIFY(hasInk(last));
        QVERIFY(last != first);

        // Back to a page kept drawn: nothing is drawn again.
        preview.showPage(0);
        QCOMPARE(viewedPages(preview), first);
        QCOMPARE(preview.drawnPageCount(), drawnByThen);

        // Only the last few are kept: paging through the whole test draws the first one anew.
        for (int page = 1; page < pages; ++page) {
            preview.showPage(page);
            // The image is thrown away, but grabbing it makes the preview paint, and so draw, the
            // page just scrolled to.
            viewedPages(preview);
        }
        const int drawnThrough = preview.drawnPageCount();
        preview.showPage(0);
        QCOMPARE(viewedPages(preview), first);
        QVERIFY(preview.drawnPageCount() > drawnThrough);
    }

    void previewAsksToPrintFromItsButton()
    {
        const Booklet booklet = buildBooklet(paperTest(3), variants(1));
        BookletPreview preview(booklet);
        QSignalSpy asked(&preview, &BookletPreview::printRequested);
        // click() emits its signals before returning, so the spy can be read without running an
        // event loop.
        preview.findChild<QPushButton *>(QStringLiteral("btnPrint"))->click();
        QCOMPARE(asked.size(), 1);
    }

    void savePdfWritesTheChosenFileBesideTheTestByDefault()
    {
        // The test file itself is never written; its path alone gives the suggestion, физика.tsf
        // becoming физика.pdf. The file chosen below has another name, so reading it shows that
        // the choice, not the suggestion, was written.
        const TTest test = paperTest(5, false, m_dir.filePath(QStringLiteral("физика.tsf")));
        QWidget owner;
        const auto commands = commandsFor(owner, test);
        m_prompts.printOptions = variants(2);
        const QString pdf = m_dir.filePath(QStringLiteral("выбранный.pdf"));
        m_prompts.pdfFile = pdf;
        commands->savePdf();
        QCOMPARE(m_prompts.suggestedPdfFiles,
                 QStringList{m_dir.filePath(QStringLiteral("физика.pdf"))});
        const ReadPaper paper = readPaper(pdfPages(readBytes(pdf)));
        QCOMPARE(paper.variants.size(), std::size_t(2));
        QCOMPARE(paper.keys.size(), std::size_t(2));
        QVERIFY(m_prompts.plainMessages.isEmpty());
        QVERIFY(m_prompts.errors.isEmpty());
    }

    void aTestWithoutAFileSuggestsAPdfNamedAfterIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suggested");
        // Outer spaces are trimmed, and the slash, which would otherwise separate folders, becomes
        // an underscore.
        QTest::newRow("its name") << QStringLiteral(" Физика 7/Б ") << "Физика 7_Б.pdf";
        QTest::newRow("no name") << QString() << "тест.pdf";
        // A name starting with a dot would make a hidden file on Unix, so the default word goes in
        // front of it.
        QTest::newRow("never hidden") << QStringLiteral(".скрытый") << "тест.скрытый.pdf";
    }

    void aTestWithoutAFileSuggestsAPdfNamedAfterIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, suggested);
        TTest test = paperTest(2, false, QString());
        test.TestName = name;
        QWidget owner;
        const auto commands = commandsFor(owner, test);
        m_prompts.printOptions = variants(1);
        // pdfFile is unset, so only the suggested name is checked here.
        commands->savePdf();
        QCOMPARE(m_prompts.suggestedPdfFiles, QStringList{suggested});
    }

    void mainWindowPrintsItsHeaderWithDefaultQuestionsBeforeTheTableIsBuilt()
    {
        AuthoringRun run;
        NoEditor editor;
        TfrmProps window(run, m_prompts, editor);
        QAction *print = control<QAction>(window, "actPrint");
        QCOMPARE(print->text(), QStringLiteral("Печать…"));
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(control<QAction>(window, "actSavePdf")->text(),
                 QStringLiteral("Сохранить в PDF…"));

        control<QLineEdit>(window, "edName")->setText(QStringLiteral("Окна печатают"));
        control<QLineEdit>(window, "edPass")->setText(QStringLiteral("тайна"));
        auto *commands = window.findChild<PaperCommands *>();
        QVERIFY(commands);
        m_prompts.printOptions = variants(1);
        const QString pdf = m_dir.filePath(QStringLiteral("окно.pdf"));
        m_prompts.pdfFile = pdf;
        // Triggering the action takes the same path as the menu, so this also checks that the
        // action is connected to the commands.
        control<QAction>(window, "actSavePdf")->trigger();

        QVERIFY2(m_prompts.errors.isEmpty(), qPrintable(m_prompts.errors.join(u'\n')));
        const QString text = pdfPages(readBytes(pdf)).join(u'\f');
        QVERIFY(text.contains(QStringLiteral("Окна печатают")));
        // Questions are shuffled by default, so any number may stand before question 10. The line
        // end keeps a longer number, such as 100, from matching.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\d+\\.\\s+Вопрос 10\\n"))));
        QVERIFY(!text.contains(QStringLiteral("тайна")));
        // Printing builds no table of the window's own.
        QVERIFY(!run.questionsReady());
    }
};

// Supplies main() with the application object that widgets need. The moc include after it must
// stay below the class, whose Q_OBJECT code it holds.
QTEST_MAIN(PrintWindowsTest)
#include "printwindows_test.moc"
