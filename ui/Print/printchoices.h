#pragma once

#include "paper/paperoptions.h"

class QSettings;

// The print options dialog opens with what the author chose last time; the shuffle number is
// new each time and is not kept.
PaperOptions loadPrintChoices(const QSettings &settings);
void storePrintChoices(QSettings &settings, const PaperOptions &options);
