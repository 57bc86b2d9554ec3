#include "model/apperror.h"
#include "tests/support/recordingprompts.h"
#include "ui/common/guarded.h"
#include "ui/common/prompts.h"
#include "ui/common/russian.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

QStringList buttonTexts(const QWidget &dialog)
{
    QStringList texts;
    for (const QAbstractButton *button :
         dialog.findChild<QDialogButtonBox *>()->findChildren<QAbstractButton *>())
        texts.append(button->text().remove(u'&'));
    return texts;
}

QString labelText(const QWidget &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text().remove(u'&') : QStringLiteral("(no label %1)").arg(name);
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
        QVERIFY(Russian::applyToApplication(*QCoreApplication::instance()));
    }

    void localeIsRussian()
    {
        QCOMPARE(QLocale().language(), QLocale::Russian);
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
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        dialog->close();
    }

    void editMenuSpeaksRussian()
    {
        QLineEdit edit(QStringLiteral("текст"));
        edit.selectAll();
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts.append(action->text().section(u'\t', 0, 0).remove(u'&'));
        }
        QCOMPARE(texts, (QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                                     "Копировать", "Вставить", "Удалить", "Выделить всё"}));
    }

    void causeGoesBesideTheMessage()
    {
        RecordingPrompts prompts;
        runGuarded(prompts, [] {
            throw AppError(QStringLiteral("Unable to write to /t"))
                .withCause(QStringLiteral("Диск заполнен."));
        });
        runGuarded(prompts, [] {
            throw AppError(QStringLiteral("Ошибка создания файла теста"), AppError::Box::Plain)
                .withCause(QStringLiteral("Нет прав на запись в папку."));
        });
        runGuarded(prompts, [] { throw AppError(QStringLiteral("List index out of bounds (3)")); });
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
