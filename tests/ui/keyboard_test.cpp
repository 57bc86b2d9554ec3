// Everything a button does can be done from the keyboard, whichever control has the focus, and a
// stray Esc never throws away what the author typed.
#include "tests/support/program.h"
#include "ui/common/look.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// Drives the main window and the question editor by simulated keys, menu entries and drops, and
// compares the titles, menu captions and stored questions that result. Each test builds its own
// Program, so the tests share just the temporary directory, where each uses file names of its own.
// Steps inside the editor run in a callback while it is open and note what they see in locals; the
// checks follow once it has closed, because a failing QCOMPARE returns from the enclosing function
// only and inside the callback would skip the step that closes the editor.
class KeyboardTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The focus is set first because shortcut matching looks at the focused control and the active
    // window. The window must therefore have been through showActive, or a window shortcut may not
    // fire.
    static void press(QWidget *focused, QKeyCombination key)
    {
        focused->setFocus();
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
    }

    static QString shownTitle(Program &program)
    {
        return program.at<QLabel>(program.editor, "lblQInfo")->text();
    }

    // Activation is asynchronous, so this waits for it. A failing QVERIFY leaves only this helper:
    // the test is marked as failed but goes on.
    static void showActive(QWidget &window)
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // The entries of the menu that open brings up, as "caption\tkey, key" with "(off)" after a
    // disabled one; the menu is closed again at once.
    struct ShownMenu
    {
        // Has the same index as actions, since separators are left out of both lists.
        QStringList entries;
        // Borrowed pointers, kept so that a test can trigger an entry or compare its identity
        // after the menu has closed.
        QList<QAction *> actions;
    };
    // The reader is queued before open runs, because a menu with its own event loop holds open up
    // until it closes. The timer writes into a local by reference, so open must not return before
    // the timer has fired.
    static ShownMenu shownMenu(const std::function<void()> &open)
    {
        ShownMenu shown;
        QTimer::singleShot(0, [&shown] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Every shortcut of an entry is listed, in the order the action holds them, so an
            // action with two keys gives "Ctrl+Return, Ctrl+PgDown".
            for (QAction *entry : menu->actions()) {
                if (entry->isSeparator())
                    continue;
                QStringList keys;
                for (const QKeySequence &key : entry->shortcuts())
                    keys.append(key.toString(QKeySequence::NativeText));
                // The caption is cut at its first tab, so the keys come from the action's
                // shortcuts and not from text already in the caption. "&Далее" with two keys
                // becomes "Далее", a tab, then both keys.
                shown.entries.append(QString(entry->text()).remove(u'&').section(u'\t', 0, 0) +
                                     u'\t' + keys.join(QStringLiteral(", ")) +
                                     (entry->isEnabled() ? QString() : QStringLiteral(" (off)")));
                shown.actions.append(entry);
            }
            // Closing the menu ends its loop and lets open return.
            menu->close();
        });
        open();
        return shown;
    }

private slots:
    void initTestCase() { Look::applyToApplication(*qApp); }

    void everyButtonOfBothWindowsHasItsKey()
    {
        Program program;
        // Nothing has written this file yet, so its existence further down proves that Ctrl+S
        // saved.
        const QString path = m_dir.filePath(QStringLiteral("keys.tsf"));
        program.at<ButtonEdit>(program.props, "cePath")->setText(path);
        // With three questions the second has a neighbour on either side, which the next and
        // previous keys both need.
        program.propsSpin("seQCount")->setText(QStringLiteral("3"));
        showActive(program.props);

        QStringList seen;
        program.whileEditorIsOpen(
            [&] {
                showActive(program.editor);
                program.questionText()->setPlainText(QStringLiteral("Первый"));
                press(program.questionText(), Qt::CTRL | Qt::Key_Return);
                seen.append(shownTitle(program));
                // Moving on must leave the cursor in the question text, so the author can type on
                // without the mouse.
                seen.append(QApplication::focusWidget() == program.questionText() ? "typing"
                                                                                  : "elsewhere");
                // Without Ctrl the key belongs to the text box, so the title stays at question 2.
                press(program.questionText(), QKeyCombination(Qt::Key_PageDown)); // pages text
                seen.append(shownTitle(program));
                press(program.answer(1), Qt::CTRL | Qt::Key_PageDown);
                seen.append(shownTitle(program));
                press(program.answer(1), Qt::CTRL | Qt::Key_PageUp);
                seen.append(shownTitle(program));
                press(program.answer(1), Qt::CTRL | Qt::Key_PageDown);
                // The import action is off until the question is marked as having a picture, so
                // the box is ticked before Ctrl+I.
                program.at<QCheckBox>(program.editor, "cbImage")->setChecked(true);
                program.prompts.pictureAnswers.push_back(QString()); // cancelled
                // The queued answer is used up only if the key really led to the file dialog; an
                // empty queue is the proof.
                press(program.answer(2), Qt::CTRL | Qt::Key_I);
                seen.append(program.prompts.pictureAnswers.empty() ? "import asked" : "no import");
                // This also ends the editor's modal run, so the callback has to close the editor
                // as its last step.
                press(program.answer(1), Qt::CTRL | Qt::Key_W);
                seen.append(program.editor.isVisible() ? "still open" : "closed");
            },
            // Ctrl+E would move an edit's cursor to the line's end; here it reaches the button.
            [&] { press(program.field("edName"), Qt::CTRL | Qt::Key_E); });
        QCOMPARE(seen, (QStringList{QStringLiteral("Вопрос 2"), "typing",
                                    QStringLiteral("Вопрос 2"), QStringLiteral("Вопрос 3"),
                                    QStringLiteral("Вопрос 2"), "import asked", "closed"}));
        // The text was typed before Ctrl+Return, so the key stores the shown question and does not
        // merely switch.
        QCOMPARE(program.test.question(1).QText, QStringLiteral("Первый"));

        // The editor was the active window until now; the main window's shortcuts need it active
        // again.
        showActive(program.props);
        press(program.field("edDisc"), Qt::CTRL | Qt::Key_S);
        QVERIFY(program.prompts.errors.isEmpty());
        QVERIFY(QFile::exists(path));
        QVERIFY(!program.at<QPushButton>(program.props, "sbSave")->isEnabled());

        press(program.field("edName"), Qt::CTRL | Qt::Key_Q);
        QVERIFY(!program.props.isVisible());
    }

    // The tooltips are compared whole, so a changed shortcut or caption has to be changed here
    // too. A button with two keys names both.
    void tooltipsNameTheKeys()
    {
        Program program;
        const auto tip = [&](const QWidget &window, const char *name) {
            return program.at<QPushButton>(window, name)->toolTip();
        };
        QCOMPARE(tip(program.props, "sbNext"), QStringLiteral("Редактирование вопросов (Ctrl+E)"));
        QCOMPARE(tip(program.props, "sbSave"), QStringLiteral("Сохранить тест (Ctrl+S)"));
        QCOMPARE(tip(program.props, "seCancel"), QStringLiteral("Закрыть (Ctrl+Q)"));
        QCOMPARE(tip(program.editor, "sbNext"), QStringLiteral("Далее (Ctrl+Return, Ctrl+PgDown)"));
        QCOMPARE(tip(program.editor, "sbFinish"), QStringLiteral("Готово (Ctrl+W)"));
        QCOMPARE(tip(program.editor, "sbImportImage"), QStringLiteral("Импорт (Ctrl+I)"));
    }

    // The editor's keys stand beside their entries in its context menu, which are the very
    // actions the keys press; the question text's own menu ends with them.
    void theEditorsKeysAreShownInItsMenus()
    {
        Program program;
        // With two questions, the first has no previous one and the second no next one, so both
        // disabled states turn up.
        program.propsSpin("seQCount")->setText(QStringLiteral("2"));
        showActive(program.props);
        QStringList seen;
        ShownMenu onList;
        ShownMenu onText;
        program.whileEditorIsOpen(
            [&] {
                showActive(program.editor);
                QWidget *list = program.at<QWidget>(program.editor, "lbQList");
                const auto rightClickOnList = [&] {
                    // The event is sent straight to the list, with the place given both in its own
                    // and in screen coordinates.
                    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5},
                                            list->mapToGlobal(QPoint(5, 5)));
                    QApplication::sendEvent(list, &click);
                };
                onList = shownMenu(rightClickOnList);
                seen.append(onList.entries);
                // Triggering the entry must move the editor to question 2, which shows that the
                // menu holds live actions.
                onList.actions.first()->trigger(); // "Далее"
                seen.append(program.at<QLabel>(program.editor, "lblQInfo")->text());
                program.at<QCheckBox>(program.editor, "cbImage")->setChecked(true);
                seen.append(shownMenu(rightClickOnList).entries);
                // The question text asks for its menu by a signal, so the signal is emitted in
                // place of a mouse event.
                onText = shownMenu(
                    [&] { emit program.questionText()->customContextMenuRequested(QPoint(5, 5)); });
                press(program.answer(1), Qt::CTRL | Qt::Key_W);
            },
            [&] { press(program.field("edName"), Qt::CTRL | Qt::Key_E); });
        QCOMPARE(seen, (QStringList{
                           QStringLiteral("Далее\tCtrl+Return, Ctrl+PgDown"),
                           QStringLiteral("Предыдущий вопрос\tCtrl+PgUp (off)"),
                           QStringLiteral("Готово\tCtrl+W"),
                           QStringLiteral("Импорт\tCtrl+I (off)"),
                           QStringLiteral("Вопрос 2"),
                           QStringLiteral("Далее\tCtrl+Return, Ctrl+PgDown (off)"),
                           QStringLiteral("Предыдущий вопрос\tCtrl+PgUp"),
                           QStringLiteral("Готово\tCtrl+W"),
                           QStringLiteral("Импорт\tCtrl+I"),
                       }));
        QVERIFY(onText.actions.size() > onList.actions.size());
        // The text's own entries come first, so the tail is as long as the list's menu: with 4
        // shared actions out of 10, mid(6) takes the last 4. Comparing pointers proves they are
        // the same actions and not copies with equal captions.
        QCOMPARE(onText.actions.mid(onText.actions.size() - onList.actions.size()), onList.actions);
    }

    void escapeLeavesTheEditorOpenWithItsText()
    {
        Program program;
        showActive(program.props);
        bool stayed = false;
        program.editQuestions([&] {
            showActive(program.editor);
            program.questionText()->setPlainText(QStringLiteral("набранный текст"));
            // Esc is tried from a line edit and from the text box, since each control handles keys
            // in its own way before the dialog sees them.
            press(program.answer(1), QKeyCombination(Qt::Key_Escape));
            press(program.questionText(), QKeyCombination(Qt::Key_Escape));
            stayed = program.editor.isVisible() &&
                     program.questionText()->toPlainText() == QStringLiteral("набранный текст");
            // Ctrl+W finishes properly, so the text that survived Esc must now reach the stored
            // question.
            press(program.answer(1), Qt::CTRL | Qt::Key_W);
        });
        QVERIFY(stayed);
        QCOMPARE(program.test.question(1).QText, QStringLiteral("набранный текст"));
    }

    void openTestFromTheMenuRunsTheBrowseFlow()
    {
        Program program;
        const QString path = m_dir.filePath(QStringLiteral("menu.tsf"));
        // A copy is opened, so the shared test data stays untouched.
        QVERIFY(QFile::copy(testDataPath(QStringLiteral("one-question.tsf")), path));
        showActive(program.props);
        // The answer is queued before the key press because the dialog is asked for while the key
        // is being handled.
        program.prompts.openTestAnswers.push_back(path);
        press(program.field("edName"), Qt::CTRL | Qt::Key_O);
        QCOMPARE(program.prompts.testFileDialogs, 1);
        QCOMPARE(program.at<ButtonEdit>(program.props, "cePath")->text(), path);
        QVERIFY(program.run.testLoaded());
        QCOMPARE(program.propsSpin("seQCount")->text(), QStringLiteral("1"));

        // Once the table is built the path stays, and so does the opened test.
        program.editQuestions([&] { program.editor.reject(); });
        auto *open = program.props.findChild<QAction *>(QStringLiteral("actOpenTest"));
        QVERIFY(!open->isEnabled());
        // This goes round the disabled action: the opening itself must also refuse another file
        // once the questions exist.
        program.props.openChosenFile(m_dir.filePath(QStringLiteral("other.tsf")));
        QCOMPARE(program.at<ButtonEdit>(program.props, "cePath")->text(), path);
    }

    void fileNamedOrDroppedOpensAsIfChosen()
    {
        Program program;
        const QString path = m_dir.filePath(QStringLiteral("dropped.tsf"));
        QVERIFY(QFile::copy(testDataPath(QStringLiteral("one-question-scrambled.tsf")), path));
        showActive(program.props);

        // The events keep only a pointer to the data, so it has to outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&program.props, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&program.props, &drop);
        QCOMPARE(program.at<ButtonEdit>(program.props, "cePath")->text(), path);
        QVERIFY(program.run.testLoaded());
        QCOMPARE(program.field("edMax5")->text(), QStringLiteral("1"));

        // A damaged file named on the command line gets the browse flow's message.
        const QString broken = m_dir.filePath(QStringLiteral("broken.tsf"));
        QVERIFY(writeBytes(broken, "[test]\r\nname=N\r\n"));
        program.props.openChosenFile(broken);
        QCOMPARE(program.prompts.errors,
                 QStringList{QStringLiteral("List index out of bounds (2)")});
        // The dropped test was loaded until now; a failed open leaves no test loaded, not the
        // earlier one.
        QVERIFY(!program.run.testLoaded());
    }

    void everyMenuEntryHasItsOwnLetterAndF10ReachesTheBar()
    {
        Program program;
        showActive(program.props);
        auto *bar = program.at<QMenuBar>(program.props, "menuBar");
        std::vector<QMenu *> menus;
        for (QAction *top : bar->actions())
            menus.push_back(top->menu());
        // The list grows while it is walked, as submenus are added at its end. An index survives
        // the reallocation that would break iterators.
        for (std::size_t i = 0; i < menus.size(); ++i) {
            QMenu *menu = menus[i];
            // Announces the menu as a real opening would, so that entries refreshed on this signal
            // are checked as the user sees them.
            emit menu->aboutToShow();
            QSet<QChar> letters;
            for (QAction *entry : menu->actions()) {
                if (entry->isSeparator())
                    continue;
                const QString text = entry->text();
                QCOMPARE(text.count(u'&'), 1);
                // With exactly one mark, the letter is the character after it: "&Файл" gives "ф".
                // Lower case makes "Ф" and "ф" count as a clash.
                const QChar letter = text[text.indexOf(u'&') + 1].toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
                if (entry->menu())
                    menus.push_back(entry->menu());
            }
        }
        QTest::keyClick(program.field("edName"), Qt::Key_F10);
        QCOMPARE(bar->activeAction(), bar->actions().first());
        // Takes the bar out of its keyboard mode, so the Alt press below starts from a plain
        // window.
        bar->setActiveAction(nullptr);
        // Alt with the underlined letter opens the menu itself, Cyrillic as the caption is.
        QTest::sendKeyEvent(QTest::Click, program.field("edName"), Qt::Key(u'Ф'),
                            QStringLiteral("ф"), Qt::AltModifier);
        // The popup may appear only after further events, so the check is retried until it does.
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(menus.front()));
        menus.front()->close();
    }

    void theButtonsKeysAreShownInTheMenu()
    {
        Program program;
        auto *file = program.at<QMenu>(program.props, "menuFile");
        QStringList entries;
        for (QAction *entry : file->actions())
            entries.append(QString(entry->text()).remove(u'&'));
        QVERIFY(entries.contains(QStringLiteral("Редактирование вопросов\tCtrl+E")));
        QVERIFY(entries.contains(QStringLiteral("Сохранить тест\tCtrl+S")));
        // Finds an entry by its place in the captions gathered above, so the menu must keep its
        // order. The signal comes first because the enabled state is read as at a real opening.
        const auto entry = [&](const QString &caption) {
            emit file->aboutToShow();
            return file->actions().at(entries.indexOf(caption));
        };
        QVERIFY(!entry(QStringLiteral("Сохранить тест\tCtrl+S"))->isEnabled());
        // The second callback opens the editor through the menu entry and the first dismisses it.
        // Even a dismissed editor leaves a test that can be saved.
        program.whileEditorIsOpen(
            [&] { program.editor.reject(); },
            [&] { entry(QStringLiteral("Редактирование вопросов\tCtrl+E"))->trigger(); });
        QVERIFY(entry(QStringLiteral("Сохранить тест\tCtrl+S"))->isEnabled());
    }

    void aboutBoxFromTheHelpMenu()
    {
        Program program;
        auto *about = program.props.findChild<QAction *>(QStringLiteral("actAbout"));
        about->trigger();
        // The prompts count the request, so no real box blocks the test.
        QCOMPARE(program.prompts.aboutBoxes, 1);
    }
};

// Supplies main() with a QApplication. The moc file is included below it because a Q_OBJECT class
// defined in a .cpp needs its generated code in the same unit.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
