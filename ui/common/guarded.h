#pragma once

#include "model/fullstop.h"

#include <QString>

#include <functional>

class Prompts;

// The one place failures of the author's actions end: the message is shown and control goes
// back to the event loop. No exception may cross Qt's event dispatch, so every handler runs
// its action through this.
void runGuarded(Prompts &prompts, const std::function<void()> &action);
