#pragma once

#include <QByteArray>
#include <QString>

// Question files that attack their readers: the reader tests check what each gives and how much
// memory it takes, the formats benchmark how soon it ends.

inline const QByteArray TwoAnswers = "<answer fraction=\"100\"><text>да</text></answer>"
                                     "<answer fraction=\"0\"><text>нет</text></answer>";

// Nine levels of entities, each ten of the one below: a billion "lol"s when expanded.
inline QByteArray entityBombQuiz()
{
    QByteArray dtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level <= 9; ++level)
        dtd += QStringLiteral("<!ENTITY lol%1 \"%2\">\n")
                   .arg(level)
                   .arg(QStringLiteral("&lol%1;").arg(level - 1).repeated(10))
                   .toUtf8();
    return dtd + "]>\n" +
           "<quiz><question type=\"multichoice\"><questiontext>"
           "<text>&lol9;</text></questiontext>" +
           TwoAnswers + "</question></quiz>\n";
}

inline QByteArray nestedTags(int depth, const QByteArray &inner)
{
    return QByteArray("<b>").repeated(depth) + inner + QByteArray("</b>").repeated(depth);
}

inline const QByteArray GoodQuestion =
    "<question type=\"multichoice\"><questiontext><text>Первый</text></questiontext>" + TwoAnswers +
    "</question>\n";

// A good first question, then one whose text is the given markup.
inline QByteArray quizWithSecondQuestionText(const QByteArray &text)
{
    return "<quiz>\n" + GoodQuestion + "<question type=\"multichoice\"><questiontext><text>" +
           text + "</text></questiontext>" + TwoAnswers + "</question></quiz>";
}

// As many <img> tags in one question's text, each with the given source.
inline QByteArray quizWithImages(qsizetype count, const QByteArray &source)
{
    const QByteArray tag = "<img src=\"" + source + "\">";
    return quizWithSecondQuestionText("<![CDATA[" + tag.repeated(count) + "]]>");
}

// A Moodle question whose text, in the given format, is the given lines.
inline QByteArray moodleWithTextLines(qsizetype lines, const QByteArray &format,
                                      const QByteArray &line)
{
    return "<quiz><question type=\"multichoice\"><questiontext format=\"" + format + "\"><text>" +
           line.repeated(lines) + "</text></questiontext>" + TwoAnswers + "</question></quiz>";
}

// One question whose text runs over lines of its own, a single letter each, in the plain-text
// formats: the file import's limit allows some 30 million of them.
inline QByteArray aikenWithTextLines(qsizetype lines)
{
    return QByteArray("Q\n").repeated(lines) + "A. да\nB. нет\nANSWER: A\n";
}

inline QByteArray numberedWithTextLines(qsizetype lines)
{
    return "1. Q\n" + QByteArray("q\n").repeated(lines) + "*a) да\nb) нет\n";
}

inline QByteArray giftWithTextLines(qsizetype lines)
{
    return QByteArray("Q\n").repeated(lines) + "{=да ~нет}\n";
}

// A GIFT answer block of nothing but wrong-answer marks.
inline QByteArray giftWithTildes(qsizetype count)
{
    return "Вопрос {=да " + QByteArray("~").repeated(count) + "}\n";
}
