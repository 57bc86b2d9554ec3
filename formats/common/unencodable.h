#pragma once

#include "formats/common/importresult.h"

// Makes the taken questions fit the test file's Windows-1251. Word puts typographic lookalikes
// into texts (a non-breaking hyphen, a minus sign, thin spaces); each is replaced by the
// character it looks like, with a note for each kind. A question still holding a character
// Windows-1251 cannot hold is not taken: it is listed with the character and its place.
void fitToTestFile(ImportResult &result);
