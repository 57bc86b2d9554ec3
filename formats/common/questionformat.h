#pragma once

#include <QString>
#include <QStringView>

#include <optional>

enum class QuestionFormat { Gift, Aiken, MoodleXml, Numbered };

// The format of a file, from its extension and, for ".txt" and names that say nothing, from the
// structure of its whole text: Moodle saves GIFT as ".txt" too, and Aiken and numbered text share
// that extension. The format that would find the most questions wins.
QuestionFormat detectQuestionFormat(const QString &fileName, QStringView text);

// Whether a text whose first line (trimmed) this is reads as XML whatever follows: an XML
// declaration, a comment or a doctype, or <quiz>.
bool startsLikeXml(QStringView firstLine);

// The format the file's extension alone tells (".gift", ".xml"), if it does.
std::optional<QuestionFormat> formatOfFileName(const QString &fileName);

// "GIFT", "Aiken", "Moodle XML", "нумерованный текст": how the report names the format.
QString formatName(QuestionFormat format);
