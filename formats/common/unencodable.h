#pragma once

#include "formats/common/importresult.h"

// Adds a note for every taken text holding a character Windows-1251 cannot hold, in the words the
// save would refuse it with, so the author hears it while still choosing what to take.
void noteUnencodableCharacters(ImportResult &result);
