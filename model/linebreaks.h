#pragma once

#include <QString>
#include <QStringView>

// A test keeps the line breaks of its texts as CR LF pairs, as files made on Windows hold them;
// pasted text may bring a lone CR or a lone LF as well, and each counts as one line break.

// text with every line break, whatever its form, replaced by lineBreak.
QString withLineBreaks(QStringView text, QStringView lineBreak);

// A text as the test stores it, from an editor's text or a reader's.
QString storedText(QStringView text);
// A stored text as Qt's text editors hold it, one LF between lines.
QString editorText(const QString &stored);

// An answer text typed into one line: every line break becomes two spaces, so words that stood
// on two lines stay apart.
QString oneLineAnswer(QStringView text);

// A question text where only one line fits, in a list or a format without line breaks: every
// line break becomes one space, as the description's do when a test is opened.
QString oneLineText(QStringView text);
