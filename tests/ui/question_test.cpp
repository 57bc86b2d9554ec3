/*
 * Tests the question editor window on its own, over a run and recorded prompts that the fixture
 * holds, and checks after each step both what the controls show and what the question table
 * stores. Before each test the run, the prompts, the window and the files in the temporary
 * directory are made afresh; open() then fills the table and the list and shows the window on
 * question 1. Questions are numbered from 1 but list rows from 0, so question n sits in row n - 1.
 * Pictures live as numbered bitmap files beside the test file, so the directory is part of the
 * state under test.
 */
#include "authoring/authoringrun.h"
#include "tests/support/bitmaps.h"
#include "tests/support/recordingprompts.h"
#include "tests/support/uifixtures.h"
#include "ui/Question/checklistbox.h"
#include "ui/Question/pictureview.h"
#include "ui/Question/problemicons.h"
#include "ui/Question/tfrmquestion.h"
#include "ui/common/intspinedit.h"
#include "ui/common/look.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

namespace {

// One colour throughout, so a single pixel is enough to tell which picture is shown or stored. The
// fill is needed because a new QImage has undefined contents.
QImage sampleImage(QColor color, QSize size = {40, 20})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

class QuestionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AuthoringRun m_run;
    // Refers into m_run, which must be declared first. Assigning a new run in init() replaces the
    // contents but not the object, so the reference stays good.
    TTest &m_test = m_run.CurrentTest;
    RecordingPrompts m_prompts;
    // Declared after the run and the prompts it works on, so it is destroyed before them.
    std::unique_ptr<TfrmQuestion> m_window;

    // Controls are found by object name, so renaming one in the window breaks the tests that use
    // it.
    template <typename Widget> Widget *get(const char *name)
    {
        return control<Widget>(*m_window, name);
    }
    QLineEdit *answer(int k) { return get<QLineEdit>(QStringLiteral("ed%1").arg(k).toLatin1()); }
    QCheckBox *mark(int k) { return get<QCheckBox>(QStringLiteral("cb%1").arg(k).toLatin1()); }
    IntSpinEdit *spin(const char *name) { return get<IntSpinEdit>(name); }
    CheckListBox *list() { return get<CheckListBox>("lbQList"); }
    PictureView *image() { return get<PictureView>("Image"); }
    QString shownTitle() { return get<QLabel>("lblQInfo")->text(); }
    void click(const char *name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    // The name the editor itself uses for question n, as TestPath lies in the same directory.
    QString picturePath(int n) { return m_dir.filePath(QStringLiteral("bitmap%1.bmp").arg(n)); }
    QStringList visibleAnswers()
    {
        QStringList texts;
        for (int k = 1; k <= 6; ++k) {
            // isVisible() is also false for a control in a hidden window, so the list is empty
            // unless the editor is shown.
            if (answer(k)->isVisible())
                texts.append(answer(k)->text());
        }
        return texts;
    }
    bool ticked(int row) { return list()->item(row)->checkState() == Qt::Checked; }
    // Mouse events of an item view go to its viewport, whose coordinates visualItemRect uses. The
    // centre lies clear of the tick box at the left edge.
    void clickEntry(int row)
    {
        const QRect place = list()->visualItemRect(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The table as the main window builds it for a fresh test, and the editor opened on it.
    void open(qint32 count)
    {
        // The count comes first because allocateQuestions takes none and relies on the table's
        // own.
        m_test.QCount = count;
        m_test.allocateQuestions();
        for (qint32 n = 1; n <= count; ++n) {
            m_test.question(n) = defaultQuestion(n);
            m_window->appendQuestionEntry(m_test.question(n).QText);
        }
        reopen();
    }

    // Showing the window loads the current question into the controls. CurrentQ is therefore set
    // first, and a visible window is hidden so that it is really shown again.
    void reopen()
    {
        m_run.CurrentQ = 1;
        m_window->hide();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private slots:
    void initTestCase() { Look::applyToApplication(*qApp); }

    // The old window is already gone, thanks to cleanup(), so replacing the run pulls nothing from
    // under it. The new window is made after the run and prompts are reset.
    void init()
    {
        m_run = AuthoringRun{};
        m_test.TestPath = m_dir.filePath(QStringLiteral("test.tsf"));
        m_prompts = RecordingPrompts{};
        m_window = std::make_unique<TfrmQuestion>(m_run, m_prompts);
        // A bitmap left by an earlier test would be loaded as the picture of the question with its
        // number, so the directory is emptied each time.
        for (const QString &file : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(file));
    }

    void cleanup() { m_window.reset(); }

    void freshTestWalksThroughItsQuestions()
    {
        open(3);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Редактирование вопросов"));
        // The question panel keeps its size beside a list wide enough for "Вопрос 200".
        QCOMPARE(get<QFrame>("pnlQ")->size(), QSize(608, 446));
        QCOMPARE(m_window->height(), 446);
        QCOMPARE(shownTitle(), QStringLiteral("Вопрос 1"));
        QCOMPARE(get<QPlainTextEdit>("meQText")->toPlainText(), QStringLiteral("Вопрос 1"));
        QCOMPARE(visibleAnswers(),
                 (QStringList{QStringLiteral("Ответ 1"), QStringLiteral("Ответ 2")}));
        QVERIFY(mark(1)->isChecked());
        QVERIFY(!mark(2)->isChecked());
        QCOMPARE(list()->currentRow(), 0);
        QVERIFY(get<QPlainTextEdit>("meQText")->hasFocus());
        // Questions 1 and 2 let the user move on; at 3 the button is off, and the loop clicks just
        // twice.
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(shownTitle(), QStringLiteral("Вопрос %1").arg(n));
            QCOMPARE(get<QPushButton>("sbNext")->isEnabled(), n != 3);
            if (n < 3)
                click("sbNext");
        }
        QCOMPARE(list()->currentRow(), 2);
        // An entry is ticked when its question is left and stored; question 3 is shown but not yet
        // stored.
        QVERIFY(ticked(0) && ticked(1) && !ticked(2));
    }

    void answerCountShowsAndHidesAnswersKeepingTheirTexts()
    {
        open(2);
        typeInto(spin("seACount"), QStringLiteral("4"));
        // The typed count reaches the table at once, before any move to another question.
        QCOMPARE(m_test.question(1).ACount, 4);
        QCOMPARE(visibleAnswers(),
                 (QStringList{QStringLiteral("Ответ 1"), QStringLiteral("Ответ 2"),
                              QStringLiteral("Ответ 3"), QStringLiteral("Ответ 4")}));
        mark(3)->setChecked(true);
        answer(4)->setText(QStringLiteral("Четвёртый"));
        // Answer 3 was marked correct and is now hidden, so it must drop out of the key, leaving
        // "1;". The text of answer 4 is kept although it is hidden too.
        typeInto(spin("seACount"), QStringLiteral("2"));
        QCOMPARE(visibleAnswers().size(), 2);
        click("sbNext");
        QCOMPARE(m_test.question(1).ARight, QStringLiteral("1;"));
        // Answers counts from 0, so index 3 is the fourth answer.
        QCOMPARE(m_test.question(1).Answers[3], QStringLiteral("Четвёртый"));

        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(0)).center());
        // Raising the count again brings the hidden text back from the table.
        typeInto(spin("seACount"), QStringLiteral("4"));
        QCOMPARE(answer(4)->text(), QStringLiteral("Четвёртый"));
    }

    void marksBecomeTheAnswerKey()
    {
        open(2);
        typeInto(spin("seACount"), QStringLiteral("4"));
        mark(1)->setChecked(false);
        mark(2)->setChecked(true);
        mark(4)->setChecked(true);
        click("sbNext");
        // The key lists the number of each marked answer followed by a semicolon, in rising order:
        // marks 2 and 4 give "2;4;".
        QCOMPARE(m_test.question(1).ARight, QStringLiteral("2;4;"));
        QCOMPARE(m_test.question(1).ACount, 4);
    }

    void listClickStoresTheShownQuestionFirst()
    {
        open(3);
        get<QPlainTextEdit>("meQText")->setPlainText(QStringLiteral("first\nsecond"));
        clickEntry(2);
        // The text box uses a bare line feed, while the table stores a carriage return and line
        // feed pair.
        QCOMPARE(m_test.question(1).QText, QStringLiteral("first\r\nsecond"));
        QVERIFY(ticked(0));
        QVERIFY(!ticked(2));
        QCOMPARE(shownTitle(), QStringLiteral("Вопрос 3"));
        QCOMPARE(m_run.CurrentQ, 3);
        QVERIFY(!get<QPushButton>("sbNext")->isEnabled());
        QTest::keyClick(list(), Qt::Key_Up);
        QCOMPARE(shownTitle(), QStringLiteral("Вопрос 2"));
        // The arrow key left question 3, so it was stored and ticked on the way, just as after a
        // click.
        QVERIFY(ticked(2));
    }

    void pageKeysInTheListMoveAPageEachWay()
    {
        // Far more entries than fit in the list, so a page is shorter than the whole.
        open(200);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_PageDown);
        // How far a page goes depends on the font and the height, so the row reached is noted
        // instead of being fixed.
        const qint32 paged = m_run.CurrentQ;
        QVERIFY2(paged > 2, qPrintable(shownTitle()));
        QCOMPARE(shownTitle(), QStringLiteral("Вопрос %1").arg(paged));
        QTest::keyClick(list(), Qt::Key_PageDown);
        QVERIFY(m_run.CurrentQ > paged + 1);
        QTest::keyClick(list(), Qt::Key_PageUp);
        QTest::keyClick(list(), Qt::Key_PageUp);
        // Two pages down and two up end at the first entry again; an uneven step would stop short
        // of it.
        QCOMPARE(m_run.CurrentQ, 1);
    }

    void tickBoxOfAnotherEntrySelectsIt()
    {
        open(3);
        const QRect entry = list()->visualItemRect(list()->item(1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          QPoint(entry.left() + 6, entry.center().y()));
        QCOMPARE(shownTitle(), QStringLiteral("Вопрос 2"));
        QCOMPARE(list()->currentRow(), 1);
        QVERIFY(ticked(0));
        QVERIFY(ticked(1)); // the click's own toggle
    }

    void typingFirstLettersDoesNotJumpInTheList()
    {
        open(3);
        list()->setFocus();
        // Every entry begins with this letter, so an ordinary item view's search by typing would
        // jump to the next one.
        QKeyEvent letter(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("В"));
        QApplication::sendEvent(list(), &letter);
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(shownTitle(), QStringLiteral("Вопрос 1"));
    }

    void pastedLineBreaksInAnAnswerBecomeTwoSpaces()
    {
        open(1);
        // Holds one paired and one single line break. Each becomes two spaces, so replacing
        // character by character, which gives one space for the single break, would fail here.
        QApplication::clipboard()->setText(QStringLiteral("a\r\nb\nc"));
        answer(1)->setFocus();
        // Selecting everything first makes the paste replace the default answer text.
        answer(1)->selectAll();
        answer(1)->paste();
        QCOMPARE(answer(1)->text(), QStringLiteral("a  b  c"));
    }

    void typedCountsAndTimesAreReadWithinRange_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("storedCount");
        QTest::addColumn<int>("storedTime");
        // Answer counts run from 2 to 6 and times from 0 to 1000: a value beyond an end is brought
        // to that end, so 9 is stored as 6 and 5000 as 1000.
        QTest::newRow("above") << "9"
                               << "5000" << 6 << 1000;
        // An empty box reads as the lowest value, 2 answers and time 0.
        QTest::newRow("empty") << ""
                               << "" << 2 << 0;
        QTest::newRow("below") << "1"
                               << "0" << 2 << 0;
        QTest::newRow("inside") << "5"
                                << "45" << 5 << 45;
    }

    void typedCountsAndTimesAreReadWithinRange()
    {
        QFETCH(QString, count);
        QFETCH(QString, time);
        QFETCH(int, storedCount);
        QFETCH(int, storedTime);
        open(2);
        typeInto(spin("seACount"), count);
        typeInto(spin("seTime"), time);
        click("sbNext");
        QCOMPARE(m_test.question(1).ACount, storedCount);
        QCOMPARE(m_test.question(1).Time, storedTime);
    }

    void spinBoxesTakeDigitsOnly()
    {
        open(1);
        // The minus sign and the letter are dropped while the digits stay, leaving 15. One step up
        // then adds 10.
        typeInto(spin("seTime"), QStringLiteral("-1x5"));
        QCOMPARE(spin("seTime")->text(), QStringLiteral("15"));
        QTest::keyClick(spin("seTime"), Qt::Key_Up);
        QCOMPARE(spin("seTime")->text(), QStringLiteral("25"));
    }

    void readValuesAreShownWithinRange()
    {
        m_test.QCount = 2;
        m_test.allocateQuestions();
        m_test.question(1) = defaultQuestion(1);
        // Written straight into the table, as a file may hold it, beyond what the box can show.
        m_test.question(1).Time = 1500;
        m_window->appendQuestionEntry(QStringLiteral("Вопрос 1"));
        reopen();
        QCOMPARE(spin("seTime")->text(), QStringLiteral("1000"));
        // Showing the question limits only the displayed value; the stored 1500 becomes 1000 when
        // the question is left.
        QCOMPARE(m_test.question(1).Time, 1500);
        click("sbNext");
        QCOMPARE(m_test.question(1).Time, 1000);
        // The second question is blank, as a shortened read leaves it, and has no list entry.
        QCOMPARE(spin("seACount")->text(), QStringLiteral("2"));
        // Here the blank question's count is raised to the minimum as soon as it is shown, before
        // anything is stored by moving on.
        QCOMPARE(m_test.question(2).ACount, 2);
        QCOMPARE(visibleAnswers(), (QStringList{QString(), QString()}));
        QVERIFY(!mark(1)->isChecked());
        // Finishing stores question 2 although it has no list entry to tick, which must not upset
        // the editor.
        click("sbFinish");
        QCOMPARE(m_test.question(2).ACount, 2);
        QVERIFY(!m_window->isVisible());
    }

    void finishKeepsTicksAndReopensOnTheFirstQuestion()
    {
        open(3);
        click("sbNext");
        get<QPlainTextEdit>("meQText")->setPlainText(QStringLiteral("second"));
        click("sbFinish");
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_test.question(2).QText, QStringLiteral("second"));
        reopen();
        QCOMPARE(shownTitle(), QStringLiteral("Вопрос 1"));
        QCOMPARE(list()->currentRow(), 0);
        // Question 2 was ticked by finishing on it; question 3 was never shown and stays unticked.
        QVERIFY(ticked(0) && ticked(1) && !ticked(2));
    }

    void closeBoxStoresNothingButTheAnswerCount()
    {
        open(2);
        get<QPlainTextEdit>("meQText")->setPlainText(QStringLiteral("lost"));
        typeInto(spin("seACount"), QStringLiteral("3"));
        // Closes the window without the finish button, so the shown question is not stored. The
        // answer count is the exception, as it was stored when typed.
        m_window->close();
        QCOMPARE(m_test.question(1).QText, QStringLiteral("Вопрос 1"));
        QCOMPARE(m_test.question(1).ACount, 3);
        QVERIFY(!ticked(0));
    }

    void firstShowingIsCentredLaterOnesKeepThePlace()
    {
        open(1);
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(m_window->x() >= desktop.left() && m_window->y() >= desktop.top());
        QCOMPARE(m_window->geometry().center().x(), desktop.center().x());
        m_window->close();
        // The window is moved while hidden, so the next showing would undo this if it centred
        // again.
        m_window->move(desktop.left() + 5, desktop.top() + 7);
        m_window->resize(800, 500);
        reopen();
        QCOMPARE(m_window->pos(), QPoint(desktop.left() + 5, desktop.top() + 7));
        QCOMPARE(m_window->size(), QSize(800, 500));
    }

    void splitterCollapsesANarrowList()
    {
        open(2);
        auto *splitter = get<QSplitter>("Splitter");
        QVERIFY(splitter->sizes().first() >= 93);
        splitter->setSizes({40, 664});
        const int narrow = splitter->sizes().first();
        QVERIFY(narrow > 30);
        // setSizes does not emit the signal that a drag does, so it is emitted by hand. The list's
        // width is read back first, since the splitter may adjust the width asked for.
        emit splitter->splitterMoved(narrow, 1);
        QCOMPARE(splitter->sizes().first(), narrow);
        splitter->setSizes({20, 684});
        QVERIFY(splitter->sizes().first() > 0);
        // A list this narrow is folded away to 0, while the one of about 40 above was left as it
        // was. Both pairs of sizes add up to 704.
        emit splitter->splitterMoved(splitter->sizes().first(), 1);
        QCOMPARE(splitter->sizes().first(), 0);
    }

    // Start-up makes the editor hidden and empty; its controls come with its first use.
    void controlsAreMadeOnFirstUse()
    {
        // A separate editor that is never shown, so nothing but the calls below can make its
        // controls.
        AuthoringRun run;
        RecordingPrompts prompts;
        TfrmQuestion editor(run, prompts);
        QVERIFY(!editor.findChild<QPlainTextEdit *>(QStringLiteral("meQText")));
        editor.appendQuestionEntry(QStringLiteral("Вопрос 1"));
        QVERIFY(editor.findChild<QPlainTextEdit *>(QStringLiteral("meQText")));
        QCOMPARE(editor.findChild<QListWidget *>(QStringLiteral("lbQList"))->count(), 1);
    }

    // The marks are the program's own pictures, so they look the same on any desktop and cost
    // no search through icon themes: red for an error, amber for a warning.
    void problemMarksAreDrawnByTheProgram()
    {
        const auto colourAtCentreLeft = [](const QIcon &icon) {
            const QImage image = icon.pixmap(16, 16).toImage();
            // The point is a fraction of the size because the pixmap may be larger on a dense
            // screen: 16 pixels give (4, 12), 32 give (8, 24).
            return image.pixelColor(image.width() / 4, image.height() * 3 / 4);
        };
        const QColor error = colourAtCentreLeft(errorMarkIcon());
        const QColor warning = colourAtCentreLeft(warningMarkIcon());
        QVERIFY(error.alpha() == 255 && warning.alpha() == 255);
        // Hue is an angle, so red lies on both sides of 0: 5 and 350 both pass.
        QVERIFY2(error.hue() < 15 || error.hue() > 345, qPrintable(error.name()));
        QVERIFY2(warning.hue() > 30 && warning.hue() < 60, qPrintable(warning.name()));
    }

    // At its default width the list shows the last entry of the largest test whole, with the
    // mark of a problem beside it.
    void longestEntryShowsWholeAtTheDefaultWidth()
    {
        open(MaxQuestionCount);
        m_test.question(MaxQuestionCount).ARight.clear(); // no correct answer: an error mark
        // The last question is brought into the controls and then stored, after which its entry
        // carries the mark.
        m_window->ShowQ(MaxQuestionCount);
        m_window->SaveQ(MaxQuestionCount);
        QListWidgetItem *last = list()->item(MaxQuestionCount - 1);
        QCOMPARE(last->text(), QStringLiteral("Вопрос 200"));
        QVERIFY(!last->icon().isNull());
        // Scrolled into view first, since its rectangle is measured on the viewport.
        list()->scrollToItem(last);
        QStyleOptionViewItem option;
        option.initFrom(list()->viewport());
        option.rect = list()->visualItemRect(last);
        // The style takes the room for the tick box and the icon off the text only if these
        // features are set; without them the text would seem to have more space than it has.
        option.features = QStyleOptionViewItem::HasCheckIndicator |
                          QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        option.decorationSize = list()->iconSize();
        option.text = last->text();
        option.font = list()->font();
        const QRect textRect =
            list()->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list());
        // The scroll bar takes width from the entries, so the measurement counts only while it is
        // there.
        QVERIFY(list()->verticalScrollBar()->isVisible());
        // The item view leaves a margin either side of the text before it elides it.
        const int margins =
            2 * (list()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list()) + 1);
        QVERIFY2(QFontMetrics(list()->font()).horizontalAdvance(last->text()) + margins <=
                     textRect.width(),
                 qPrintable(QStringLiteral("text room %1 px").arg(textRect.width())));
    }

    void resizingKeepsTheDockedLayout()
    {
        open(1);
        m_window->resize(900, 600);
        // Lets the pending layout events run before the geometry is read.
        QTest::qWait(0);
        auto *text = get<QPlainTextEdit>("meQText");
        auto *buttons = get<QFrame>("pnlButtons");
        auto *panel = get<QFrame>("pnlQ");
        QCOMPARE(list()->height(), 600);
        // The panel's border takes one pixel on each side.
        QCOMPARE(text->width(), panel->width() - 2);
        QCOMPARE(text->height(), 159);
        // bottom() is the last row inside the rectangle. In a panel 600 high the rows end at 599,
        // which is the border, so the buttons end at 598.
        QCOMPARE(buttons->geometry().bottom(), panel->height() - 2);
        // Extra room does not move or stretch the answers.
        QCOMPARE(answer(1)->geometry(), QRect(48, 23, 369, 21));
    }

    void everyControlHasANameForScreenReaders()
    {
        open(1);
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(answer(k)->accessibleName(), QStringLiteral("Ответ %1").arg(k));
            QCOMPARE(mark(k)->accessibleName(), QStringLiteral("Ответ %1 верный").arg(k));
        }
        // Check boxes are abstract buttons too, so the answer marks are included. A button may
        // rely on its caption, but one without a caption needs a name of its own.
        for (auto *button : m_window->findChildren<QAbstractButton *>()) {
            QVERIFY2(captionFits(button), qPrintable(button->text()));
            QVERIFY(!button->accessibleName().isEmpty() || !button->text().isEmpty());
        }
    }

    // Qt alone refuses sound pictures past 128 MiB decoded; the author's picture is taken, and one
    // truly too large is named as such, never as a broken file.
    void largeBitmapIsImportedAndTooLargeOneIsNamed()
    {
        open(1);
        const QString large = m_dir.filePath(QStringLiteral("large.bmp"));
        const QString huge = m_dir.filePath(QStringLiteral("huge.bmp"));
        // At 4 bytes a pixel, 6000 × 6000 takes 144,000,000 bytes, about 137 MiB, so it lies just
        // past Qt's limit.
        QVERIFY(writeTrueColourBitmap(large, 6000, 6000));
        QVERIFY(writeTrueColourBitmap(huge, 20000, 20000, false));
        get<QCheckBox>("cbImage")->setChecked(true);
        // The answers are used in order: the first click takes the large picture, the second the
        // huge one.
        m_prompts.pictureAnswers = {large, huge};
        click("sbImportImage");
        QVERIFY(m_prompts.errors.isEmpty());
        QCOMPARE(image()->picture().size(), QSize(6000, 6000));
        click("sbImportImage");
        QCOMPARE(m_prompts.errors,
                 QStringList{QStringLiteral("Рисунок слишком велик: 20000 × 20000 точек.")});
        // A refused import leaves the picture that was there before.
        QCOMPARE(image()->picture().size(), QSize(6000, 6000));
    }

    void importedPictureShowsAtOnceAndIsWrittenOnMovingOn()
    {
        open(2);
        const QString source = m_dir.filePath(QStringLiteral("source.bmp"));
        QVERIFY(sampleImage(Qt::red).save(source, "BMP"));
        get<QCheckBox>("cbImage")->setChecked(true);
        QVERIFY(get<QPushButton>("sbImportImage")->isVisible());
        QVERIFY(image()->isVisible());
        // Ticking the box shows an empty view; no picture exists until one is imported.
        QVERIFY(!image()->hasPicture());
        m_prompts.pictureAnswers.push_back(source);
        click("sbImportImage");
        QVERIFY(m_prompts.errors.isEmpty());
        QVERIFY(image()->isVisible());
        QCOMPARE(image()->picture().pixelColor(0, 0), QColor(Qt::red));
        // The imported picture is held in memory until now; leaving the question writes it as the
        // bitmap of question 1, and question 2 gets no file.
        click("sbNext");
        QVERIFY(m_test.question(1).HasImage);
        QCOMPARE(QImage(picturePath(1), "BMP").pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(!QFile::exists(picturePath(2)));
    }

    void tickedQuestionWithoutAPictureWritesNothing()
    {
        open(2);
        get<QCheckBox>("cbImage")->setChecked(true);
        click("sbNext");
        QVERIFY(m_test.question(1).HasImage);
        // The tick alone is stored; with no picture held, no empty file may be made.
        QVERIFY(!QFile::exists(picturePath(1)));
    }

    void noPictureCarriesOverToAnotherQuestion_data()
    {
        QTest::addColumn<QByteArray>("secondFile");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray() << QString();
        // The contents do not begin with "BM", so the file is no bitmap at all. The next row
        // begins rightly but ends after 4 bytes, inside the header, and gets a different message.
        QTest::newRow("not a bitmap")
            << QByteArray("GIF89a not a bitmap at all") << "Bitmap image is not valid.";
        QTest::newRow("too short") << QByteArray("BM12") << "Stream read error.";
    }

    void noPictureCarriesOverToAnotherQuestion()
    {
        QFETCH(QByteArray, secondFile);
        QFETCH(QString, error);
        open(2);
        QVERIFY(sampleImage(Qt::blue).save(picturePath(1), "BMP"));
        if (!secondFile.isEmpty())
            QVERIFY(writeBytes(picturePath(2), secondFile));
        m_test.question(2).HasImage = true;
        // open() showed question 1 before its file existed, so the window is shown again to load
        // it.
        reopen();
        QVERIFY(image()->hasPicture());
        click("sbNext");
        QCOMPARE(m_prompts.errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(shownTitle(), QStringLiteral("Вопрос 2"));
        // The blue picture of question 1 must be gone even when the second file fails to load, or
        // it would be stored under question 2.
        QVERIFY(!image()->hasPicture());
        QVERIFY(get<QCheckBox>("cbImage")->isChecked());
        // Going back stores question 2 without a picture: a missing file must not be created, and
        // an unreadable one must keep its bytes.
        clickEntry(0);
        if (secondFile.isEmpty())
            QVERIFY(!QFile::exists(picturePath(2)));
        else
            QCOMPARE(readBytes(picturePath(2)), secondFile);
    }

    void pictureLeftByAnEarlierTestIsLoadedForItsNumber()
    {
        QVERIFY(sampleImage(Qt::green).save(picturePath(1), "BMP"));
        open(2);
        QVERIFY(image()->hasPicture());
        // The file is loaded by its number alone, though the fresh question is not marked as
        // having a picture; the view stays hidden until the box is ticked.
        QVERIFY(!image()->isVisible());
        get<QCheckBox>("cbImage")->setChecked(true);
        QVERIFY(image()->isVisible());
        // With the file gone, the bitmap found after moving on can only come from the picture held
        // in memory.
        QVERIFY(QFile::remove(picturePath(1)));
        click("sbNext");
        QCOMPARE(QImage(picturePath(1), "BMP").pixelColor(0, 0), QColor(Qt::green));
    }

    void emptyPictureFileReadsAsNoPicture()
    {
        // A file of no bytes counts as no picture and gives no message, unlike one that breaks off
        // after a few bytes.
        QVERIFY(writeBytes(picturePath(1), QByteArray()));
        m_test.QCount = 1;
        m_test.allocateQuestions();
        m_test.question(1) = defaultQuestion(1);
        m_test.question(1).HasImage = true;
        reopen();
        QVERIFY(m_prompts.errors.isEmpty());
        QVERIFY(image()->isVisible());
        QVERIFY(!image()->hasPicture());
    }

    void importOfANonBitmapLeavesTheViewAsItWas()
    {
        QVERIFY(sampleImage(Qt::blue).save(picturePath(1), "BMP"));
        open(1);
        get<QCheckBox>("cbImage")->setChecked(true);
        const QString png = m_dir.filePath(QStringLiteral("picture.bmp"));
        // A PNG under a bitmap's name, so the import has to judge by the contents and not by the
        // extension.
        QVERIFY(sampleImage(Qt::red).save(png, "PNG"));
        const QString missing = m_dir.filePath(QStringLiteral("missing.bmp"));
        m_prompts.pictureAnswers = {png, missing};
        click("sbImportImage");
        click("sbImportImage");
        QCOMPARE(m_prompts.errors,
                 (QStringList{QStringLiteral("Bitmap image is not valid."),
                              QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                  .arg(missing)}));
        // Neither the wrong format nor the missing file replaced the picture loaded from the
        // question's own bitmap.
        QCOMPARE(image()->picture().pixelColor(0, 0), QColor(Qt::blue));
    }

    void failedPictureWriteKeepsTheEditorOnTheQuestion()
    {
        // This directory is never created, so writing the bitmap must fail.
        m_test.TestPath = m_dir.filePath(QStringLiteral("missing/test.tsf"));
        open(2);
        const QString source = m_dir.filePath(QStringLiteral("source.bmp"));
        QVERIFY(sampleImage(Qt::red).save(source, "BMP"));
        get<QCheckBox>("cbImage")->setChecked(true);
        m_prompts.pictureAnswers.push_back(source);
        click("sbImportImage");
        get<QPlainTextEdit>("meQText")->setPlainText(QStringLiteral("kept"));
        click("sbFinish");
        const QString target = m_dir.filePath(QStringLiteral("missing/bitmap1.bmp"));
        QCOMPARE(m_prompts.errors.size(), 1);
        // Only the start is compared, because the reason that follows comes from the system.
        QVERIFY2(m_prompts.errors.first().startsWith(
                     QStringLiteral("Cannot create file \"%1\". ").arg(target)),
                 qPrintable(m_prompts.errors.first()));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_run.CurrentQ, 1);
        // The text is stored although the picture could not be written, but the entry stays
        // unticked and the window open, so the author can try again.
        QCOMPARE(m_test.question(1).QText, QStringLiteral("kept"));
        QVERIFY(!ticked(0));
    }
};

QTEST_MAIN(QuestionTest)
#include "question_test.moc"
