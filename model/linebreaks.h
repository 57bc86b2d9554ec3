#pragma once

#include <QString>
#include <QStringView>

// A test keeps the line breaks of its texts as CR LF pairs, as files made on Windows hold them;
// pasted text may bring a lone CR or a lone LF as well, and each counts as one line break.

// A test's texts hold no control characters but the tab and the line breaks. Others come only
// from pasting or from another program's file; scrambled, they could become a NUL or a line end
// of the test file, and no other format can write them back as they came.
constexpr bool isStrayControl(char16_t c)
{
    return c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n';
}

// text without its stray control characters; text itself, not a copy, when it holds none.
QString withoutStrayControls(const QString &text);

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
