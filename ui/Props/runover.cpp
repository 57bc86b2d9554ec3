// After a successful save the run is over: the window says where the test went, takes no more
// typing that would be lost, and offers to go on with a fresh run in a new instance.
#include "ui/Props/tfrmprops.h"
#include "ui/common/intspinedit.h"
#include "ui/common/prompts.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>

bool startProgramInstance(const QStringList &arguments)
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

void TfrmProps::createFreshRunActions(QMenu &file)
{
    actNewTest = file.addAction(QStringLiteral("Новый тест"), this, [this] { startFreshRun({}); });
    actNewTest->setObjectName(QStringLiteral("actNewTest"));
    actNewTest->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    actOpenOtherTest = file.addAction(QStringLiteral("Открыть другой тест…"), this, [this] {
        if (const std::optional<QString> chosen = m_prompts.chooseTestFileToOpen({}))
            startFreshRun({QStringLiteral("--"), *chosen});
    });
    actOpenOtherTest->setObjectName(QStringLiteral("actOpenOtherTest"));
    for (QAction *action : {actNewTest, actOpenOtherTest})
        action->setEnabled(false);
}

void TfrmProps::endRun()
{
    m_runOver = true;
    rememberRecentTest(m_test.TestPath);
    const QString status = QStringLiteral("Тест сохранён: %1").arg(m_test.TestPath);
    lblQInfo->setToolTip(status);
    lblQInfo->setText(lblQInfo->fontMetrics().elidedText(status, Qt::ElideMiddle,
                                                         lblQInfo->contentsRect().width()));
    for (QLineEdit *edit : {edName, edDisc, edPass, edRes2, edRes3, edRes4, edRes5})
        edit->setReadOnly(true);
    meDescription->setReadOnly(true);
    for (IntSpinEdit *box : {seMax2, seMax3, seMax4})
        box->setReadOnly(true);
    for (QCheckBox *box : {cbOrder, cbCrypt})
        box->setEnabled(false);
    for (QAction *action : {actNewTest, actOpenOtherTest})
        action->setEnabled(true);
}

// One run per instance, as the flow has it: a new run is a new instance, and this one closes.
void TfrmProps::startFreshRun(const QStringList &arguments)
{
    if (!m_startInstance(arguments)) {
        m_prompts.showError(QStringLiteral("Не удалось запустить программу заново"), {});
        return;
    }
    close();
}
