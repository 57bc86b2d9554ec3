#pragma once

#include "formats/common/importresult.h"

#include <QByteArrayView>
#include <QString>

// Reads a Moodle XML quiz: its multiple-choice and true/false questions with their first
// pictures, the first category, and a line for every question not taken. Throws AppError when
// the bytes are not a Moodle XML file at all, naming the line where reading stopped.
ImportResult readMoodleXml(QByteArrayView bytes, const QString &fileName);
