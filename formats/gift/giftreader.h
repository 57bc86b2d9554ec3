#pragma once

#include "formats/common/importresult.h"

#include <QString>

// The multiple-choice and true/false questions of a GIFT text; every other question is listed
// with its line and why it was not taken.
ImportResult readGift(const QString &text);
