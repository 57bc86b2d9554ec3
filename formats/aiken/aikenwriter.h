#pragma once

#include "model/test.h"

#include <QByteArray>
#include <QStringList>

struct AikenOutput
{
    QByteArray bytes;    // UTF-8
    QStringList skipped; // one sentence for each question Aiken cannot hold
};

// The test's questions with exactly one correct answer as Aiken; Aiken has no way to mark more.
AikenOutput aikenBytes(const TTest &test);
