/*
 * Checks that text supplied by Qt, such as dialog buttons, file-dialog columns and the line edit's
 * menu, comes out in Russian, and that runGuarded hands an error's cause to the prompts apart from
 * its message. initTestCase applies the Russian setup once, and the later cases rely on it. File
 * dialogs that block until answered are driven from a timer: cancelNextFileDialog opens one,
 * records what it shows in a SeenDialog and rejects it, so the case can compare the record once
 * the call has returned.
 */
#include "model/apperror.h"
#include "tests/support/recordingprompts.h"
#include "ui/common/guarded.h"
#include "ui/common/prompts.h"
#include "ui/common/russian.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// The dialog must contain a QDialogButtonBox. Mnemonic ampersands are dropped, so callers compare
// plain words, in the order the box holds its buttons.
QStringList buttonTexts(const QWidget &dialog)
{
    QStringList texts;
    for (const QAbstractButton *button :
         dialog.findChild<QDialogButtonBox *>()->findChildren<QAbstractButton *>())
        texts.append(button->text().remove(u'&'));
    return texts;
}

// A missing label gives a text naming it, so the caller's comparison fails with that name instead
// of dereferencing null.
QString labelText(const QWidget &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text().remove(u'&') : QStringLiteral("(no label %1)").arg(name);
}

// What the author saw of the next file dialog, which is then cancelled.
struct SeenDialog
{
    QString title;
    // While this is false, buttons and lookIn stay empty, because they are read only from Qt's own
    // widgets.
    bool qtsOwn = false;
    QStringList buttons;
    QString lookIn;
};

// open blocks in the dialog's modal event loop, so the work is done by a timer that fires inside
// that loop. open returns true when the dialog yielded a choice.
SeenDialog cancelNextFileDialog(const std::function<bool()> &open)
{
    SeenDialog seen;
    QTimer poll;
    // The captures by reference hold because open() returns before seen and poll go out of scope.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Early ticks can come before the dialog is up; they do nothing and the next one, 10 ms
        // later, looks again.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before anything else, so one dialog is recorded and rejected once.
        poll.stop();
        seen.title = dialog->windowTitle();
        // A desktop dialog stands in for Qt's, which stays off the screen.
        seen.qtsOwn = !dialog->testAttribute(Qt::WA_DontShowOnScreen) &&
                      dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (seen.qtsOwn) {
            seen.buttons = buttonTexts(*dialog);
            seen.lookIn = labelText(*dialog, "lookInLabel");
        }
        // Rejecting ends the modal loop, which lets open() below return.
        dialog->reject();
    });
    poll.start(10);
    // A cancelled dialog must yield nothing. If it does yield something, the title is overwritten
    // and the caller's title comparison fails with this text.
    if (open())
        seen.title = QStringLiteral("(the cancelled dialog gave a path)");
    return seen;
}

bool underGtkTheme()
{
    return qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("gtk3");
}

} // namespace

class RussianTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The desktop's language must not matter: start from an English default.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Replaces the English default set just above, so a Russian locale seen later can only
        // come from this call.
        QVERIFY(Russian::applyToApplication(*QCoreApplication::instance()));
    }

    void localeIsRussian()
    {
        QCOMPARE(QLocale().language(), QLocale::Russian);
        // The thousands separator is a no-break space and the decimal mark a comma: 1234.5 becomes
        // "1 234,5".
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1\u00A0234,5"));
    }

    void saveDialogSpeaksRussian()
    {
        const auto dialog = makeTestFileDialog(nullptr, {});
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Сохранить тест как"));
        QCOMPARE(buttonTexts(*dialog), (QStringList{"Сохранить", "Отмена"}));
        QCOMPARE(labelText(*dialog, "fileNameLabel"), QStringLiteral("Имя файла:"));
        QCOMPARE(labelText(*dialog, "lookInLabel"), QStringLiteral("Перейти к:"));
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Файлы тестов (*.tsf)")});
        // With this option the dialog accepts an existing file name without putting its own
        // question.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        dialog->close();
    }

    // The dialog's columns come from the system locale, which follows LANG; the program's is
    // Russian whatever that is.
    void fileDialogColumnsSpeakRussian()
    {
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QDateTime modified(QDate(2026, 3, 9), QTime(14, 5));
        // A precondition, not a result: if the system locale wrote the date as Russian does, the
        // date column would match even when taken from the wrong locale.
        QVERIFY(QLocale::system().toString(modified, QLocale::ShortFormat) !=
                russian.toString(modified, QLocale::ShortFormat));
        const QTemporaryDir dir;
        QFile file(QDir(dir.path()).filePath(QStringLiteral("алгебра.tsf")));
        // The bytes are flushed before the time is set; a buffered write reaching the disk later
        // would move the modification time again.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(1536, 'x')) == 1536 &&
                file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();

        const auto dialog = makeTestFileDialog(nullptr, dir.path());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(view);
        // Qt's file system model lists a folder in the background, so the row count is retried
        // until the one file appears.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
        const auto shown = [view](int column) {
            return view->model()->index(0, column, view->rootIndex()).data().toString();
        };
        // Columns 0, 1 and 3 are name, size and date. Column 2, the file type, is checked below
        // for width only.
        QCOMPARE(shown(0), QStringLiteral("алгебра.tsf"));
        QCOMPARE(shown(1), russian.formattedDataSize(1536));
        QCOMPARE(shown(3), russian.toString(modified, QLocale::ShortFormat));
        // At its first size every column shows its text whole.
        for (int column = 0; column <= 3; ++column) {
            // The width must exceed the text's, not just equal it; a failure prints the text that
            // was cut.
            QVERIFY2(view->header()->sectionSize(column) >
                         view->fontMetrics().horizontalAdvance(shown(column)),
                     qPrintable(shown(column)));
        }
        dialog->close();
    }

    // The control of the test below: under a GTK platform theme a dialog left to Qt's choice is
    // the desktop's own.
    void plainFileDialogFollowsThePlatformTheme()
    {
        QFileDialog plain;
        plain.show();
        QTRY_VERIFY(plain.isVisible());
        // When a native dialog takes over, Qt keeps the widget dialog logically visible but marks
        // it as not shown on screen. That mark is what cancelNextFileDialog reads to tell the two
        // apart.
        QCOMPARE(plain.testAttribute(Qt::WA_DontShowOnScreen), underGtkTheme());
        plain.reject();
    }

    void everyFileDialogIsQtsOwnInRussian()
    {
        QtPrompts prompts;
        const QStringList save{"Сохранить", "Отмена"};
        const QStringList open{"Открыть", "Отмена"};
        // Each row holds the expected title and buttons and a call that opens the dialog. The
        // calls turn their result into "something was chosen": a path by its conversion to bool,
        // the scans by a list that is not empty.
        const struct
        {
            QString title;
            QStringList buttons;
            std::function<bool()> open;
        } dialogs[] = {
            {"Сохранить тест как", save, [&] { return bool(prompts.chooseTestFile({})); }},
            {"Открыть тест", open, [&] { return bool(prompts.chooseTestFileToOpen({})); }},
            {"Импорт рисунка (только bmp)", open, [&] { return bool(prompts.choosePicture()); }},
            {"Импорт вопросов", open, [&] { return bool(prompts.chooseQuestionFile()); }},
            {"Экспорт вопросов", save, [&] { return bool(prompts.chooseExportFile()); }},
            {"Папка с результатами",
             {"Выбрать", "Отмена"},
             [&] { return bool(prompts.chooseResultsFolder()); }},
            {"Сохранить результаты", save, [&] { return bool(prompts.chooseResultsFile()); }},
            {"Сохранить в PDF", save, [&] { return bool(prompts.choosePdfFile({})); }},
            {"Сканы бланков", open, [&] { return !prompts.chooseScans().isEmpty(); }},
            {"Список класса (номер;фамилия;имя;класс) — или «Отмена», чтобы без него", open,
             [&] { return bool(prompts.chooseClassList()); }},
        };
        for (const auto &dialog : dialogs) {
            const SeenDialog seen = cancelNextFileDialog(dialog.open);
            QCOMPARE(seen.title, dialog.title);
            // Checked before the buttons and the label, which would be empty for a desktop dialog;
            // the message names the dialog concerned.
            QVERIFY2(seen.qtsOwn, qPrintable(dialog.title));
            QCOMPARE(seen.buttons, dialog.buttons);
            QCOMPARE(seen.lookIn, QStringLiteral("Перейти к:"));
        }
    }

    void editMenuSpeaksRussian()
    {
        QLineEdit edit(QStringLiteral("текст"));
        edit.selectAll();
        // createStandardContextMenu leaves ownership to the caller, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        // The shortcut follows a tab in the action's text, so "&Copy\tCtrl+C" would be reduced to
        // "Copy". Separators carry no text to compare.
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts.append(action->text().section(u'\t', 0, 0).remove(u'&'));
        }
        QCOMPARE(texts, (QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                                     "Копировать", "Вставить", "Удалить", "Выделить всё"}));
    }

    // Three errors of different kinds pass through runGuarded. CannotWrite and BadFormat arrive in
    // errors, OutOfMemory in plainMessages; the first also gains a full stop. causes receives one
    // entry per error in the order thrown, whichever list took the message, and the entry is empty
    // for the third, which was given no cause.
    void causeGoesBesideTheMessage()
    {
        RecordingPrompts prompts;
        runGuarded(prompts, [] {
            throw AppError(AppError::Kind::CannotWrite, QStringLiteral("Unable to write to /t"))
                .withCause(QStringLiteral("Диск заполнен."));
        });
        runGuarded(prompts, [] {
            throw AppError(AppError::Kind::OutOfMemory,
                           QStringLiteral("Ошибка создания файла теста"))
                .withCause(QStringLiteral("Нет прав на запись в папку."));
        });
        runGuarded(prompts, [] {
            throw AppError(AppError::Kind::BadFormat,
                           QStringLiteral("List index out of bounds (3)"));
        });
        QCOMPARE(prompts.errors,
                 (QStringList{"Unable to write to /t.", "List index out of bounds (3)"}));
        QCOMPARE(prompts.plainMessages, QStringList{QStringLiteral("Ошибка создания файла теста")});
        QCOMPARE(prompts.causes,
                 (QStringList{QStringLiteral("Диск заполнен."),
                              QStringLiteral("Нет прав на запись в папку."), QString()}));
    }
};

QTEST_MAIN(RussianTest)
#include "russian_test.moc"
