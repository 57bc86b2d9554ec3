#pragma once

#include <QString>

class Prompts;

// Before a test is opened: when a save of it was cut off while it was rewritten in place, says
// so and offers to put its old version back, which is then what opens. Shows its own messages.
void offerReplacedVersion(Prompts &prompts, const QString &path);
