#pragma once

#include <QString>

// A length of time as a clock shows it, minutes and two-digit seconds ("2:05", "61:00"): the
// time left while a test is taken and the time an attempt took read alike.
QString clockText(qint64 seconds);
