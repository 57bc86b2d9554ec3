/*
 * Builds the menu that picks the program's look. The stored preference is read once, to set the
 * first check mark; from then on the exclusive action group moves the mark, and each pick goes to
 * Look::choose, which stores and applies it.
 */
#include "ui/common/lookmenu.h"

#include "ui/common/look.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <utility>

void addLookMenu(QMenuBar &menuBar)
{
    QMenu *view = menuBar.addMenu(QStringLiteral("&Вид"));
    view->setObjectName(QStringLiteral("menuView"));
    view->addSection(QStringLiteral("Оформление"));
    auto *choices = new QActionGroup(view);
    const std::pair<Look::Preference, const char *> entries[] = {
        {Look::Preference::Desktop, "Как на &рабочем столе"},
        {Look::Preference::Light, "&Светлое"},
        {Look::Preference::Dark, "&Тёмное"},
    };
    const Look::Preference stored = Look::storedPreference();
    for (const auto &[preference, caption] : entries) {
        QAction *action = view->addAction(QString::fromUtf8(caption));
        action->setCheckable(true);
        action->setChecked(preference == stored);
        action->setActionGroup(choices);
        // triggered is not emitted by setChecked, so building the menu applies nothing. The
        // preference is captured by value because the entries are gone once this function returns.
        QObject::connect(action, &QAction::triggered, view,
                         [preference] { Look::choose(*qApp, preference); });
    }
}
