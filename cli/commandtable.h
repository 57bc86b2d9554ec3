#pragma once

#include "cli/command.h"

#include <QString>

#include <span>

// Every command of quorvex-tsf, in the order the help text lists them.
std::span<const Command> commandTable();

// The command called name, or nullptr.
const Command *findCommand(const QString &name);
