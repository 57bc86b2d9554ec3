#pragma once

#include "model/test.h"
#include "picture/questionpictures.h"

#include <QStringList>

#include <optional>

enum class ExportFormat { Gift, Aiken, MoodleXml };

// The ending a file written in format takes: "gift", "txt" for Aiken, "xml".
QString exportSuffix(ExportFormat format);
// The format a file name's ending asks for, in either case; nothing for another ending.
std::optional<ExportFormat> exportFormatOfFileName(const QString &path);

// Writes the test's questions to path in format, replacing any file there only when the new one
// is complete, as a save does; each picture is got as its question is written. Answers
// the questions the format could not hold, one sentence each. Throws AppError "Не удалось
// записать файл «…»" when the file cannot be written.
QStringList exportQuestions(const TTest &test, const QuestionPictures &pictures,
                            const QString &path, ExportFormat format);
