#pragma once

#include <QString>

// A full stop is added when the text's last character sorts after ".", as a letter or digit does.
QString withFullStop(const QString &text);
