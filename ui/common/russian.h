#pragma once

class QCoreApplication;

// The interface is Russian whatever the desktop's language: Qt's own texts (dialog buttons,
// context menus) come from its Russian translation and numbers and dates follow the Russian
// locale. Returns whether Qt's translation was found; without it Qt's texts stay English.
namespace Russian {

bool applyToApplication(QCoreApplication &app);

} // namespace Russian
