/*
 * Reads a Moodle quiz as a stream of XML tokens and passes its questions on one at a time. Until
 * the <quiz> element is found a problem throws AppError; after that it is reported through the
 * collector, and the questions already taken are kept. Each <question> is read whole into a
 * MoodleQuestion before anything is decided, then handed on unless the reference budget, broken
 * markup or too deep a text stopped it. The collector and the pictures serve the whole file, while
 * the depth flag belongs to one question.
 */
#include "formats/moodlexml/moodlexmlreader.h"

#include "formats/common/foreigntext.h"
#include "formats/moodlexml/moodlepictures.h"
#include "formats/moodlexml/moodlequestion.h"
#include "formats/moodlexml/referencebudget.h"
#include "model/apperror.h"

#include <QXmlStreamReader>

namespace {

// Real question texts nest a few elements of HTML; a file nesting thousands is hostile, and its
// question is refused rather than read at any depth.
constexpr int DeepestTextElement = 256;

// A question text of HTML written with "&lt;" runs to a few thousand references; a million is
// some 4 MB of markup for one question, and Qt takes a tenth of a second over it. Past that a
// text is hostile, and the rest of the file is not read, since skipping it costs as much.
constexpr qint64 MostReferencesInText = 1'000'000;

// Covers feedback at question level only; the <feedback> inside an answer is handled by
// readTextHolder.
bool isFeedback(QStringView element)
{
    return element == u"generalfeedback" || element == u"correctfeedback" ||
           element == u"partiallycorrectfeedback" || element == u"incorrectfeedback" ||
           element == u"hint";
}

// A declared encoding by the name the report gives it for other files ("Windows-1251").
QString encodingName(QStringView declared)
{
    // The listed spelling wins whatever the letter case in the file.
    for (const QString &known : foreignEncodings()) {
        if (declared.compare(known, Qt::CaseInsensitive) == 0)
            return known;
    }
    // A name outside the list is put in capitals, so "utf-8" becomes "UTF-8". No declaration gives
    // an empty string, by which read() knows to fall back on the BOM.
    return declared.toString().toUpper();
}

// Reads one file once: the device only moves forward and the collector gathers across questions.
// It holds a view of the bytes, so they must outlive it.
class QuizReader
{
public:
    QuizReader(QByteArrayView bytes, const QString &fileName)
        : m_source(bytes), m_xml(&m_source), m_fileName(fileName),
          m_utf16(bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
    {
    }

    ImportResult read()
    {
        // Comes first because the declared encoding is known only after findQuiz has passed the
        // start of the document.
        ImportResult result = readQuiz();
        // XML that declares no encoding is UTF-8, or UTF-16 when it starts with that BOM.
        if (!m_declaredEncoding.isEmpty())
            result.encoding = m_declaredEncoding;
        else
            result.encoding = m_utf16 ? QStringLiteral("UTF-16") : QStringLiteral("UTF-8");
        return result;
    }

private:
    ImportResult readQuiz()
    {
        findQuiz();
        // Stops both at the end tag of <quiz> and on a parse error, so the error is checked again
        // after the loop.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"question") {
                m_xml.skipCurrentElement();
                continue;
            }
            // Reset for each question, since readNestedText only ever sets it; otherwise one deep
            // text would condemn every question after it.
            m_textTooDeep = false;
            m_collector.startQuestion();
            const MoodleQuestion question = readQuestion();
            // Checked before hasError: when the device ends early the parser sees a document cut
            // short and reports an error too, and the user would be told of broken markup instead
            // of too many references.
            if (m_source.overBudget()) {
                reportTooManyReferences(question.line);
                return m_collector.finish();
            }
            // A broken question comes back half filled, so it must not reach takeMoodleQuestion.
            if (m_xml.hasError()) {
                reportBrokenRest(question.line);
                return m_collector.finish();
            }
            // Unlike the two cases above, the parser is still in step here, because the deep
            // element was skipped to its end tag. Reading goes on with the next question.
            if (m_textTooDeep)
                reportTooDeep(question.line);
            else if (question.type != u"category")
                takeMoodleQuestion(question, m_collector, m_pictures);
        }
        if (m_xml.hasError())
            reportBrokenRest(m_xml.lineNumber());
        return m_collector.finish();
    }

    // Everything before <quiz> decides whether this is a Moodle file at all.
    void findQuiz()
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartDocument)
                m_declaredEncoding = encodingName(m_xml.documentEncoding());
            // A DTD comes before the root element, so refusing here happens before any declared
            // entity can be expanded in the content. A DTD that declares no entities passes.
            if (token == QXmlStreamReader::DTD && !m_xml.entityDeclarations().isEmpty())
                throw AppError(AppError::Kind::BadFormat,
                               QStringLiteral("Файл «%1» объявляет свои сущности XML (строка %2). "
                                              "Такие файлы не читаются: раскрытие сущностей "
                                              "может занять всю память")
                                   .arg(m_fileName)
                                   .arg(m_xml.lineNumber()));
            // Leaves the reader on the root's start tag, from where readQuiz walks its children.
            if (token == QXmlStreamReader::StartElement)
                break;
        }
        // Must precede the name check: after an error, or in an empty file, there is no root
        // element to name.
        if (m_xml.hasError())
            throw AppError(AppError::Kind::BadFormat,
                           QStringLiteral("Файл «%1» не читается как XML: разметка нарушена в "
                                          "строке %2")
                               .arg(m_fileName)
                               .arg(m_xml.lineNumber()));
        if (m_xml.name() != u"quiz")
            throw AppError(AppError::Kind::BadFormat,
                           QStringLiteral("Файл «%1» — не Moodle XML: в строке %2 начинается "
                                          "<%3>, а не <quiz>")
                               .arg(m_fileName)
                               .arg(m_xml.lineNumber())
                               .arg(m_xml.name()));
    }

    void reportBrokenRest(qint64 fromLine)
    {
        m_collector.reject(fromLine, QStringLiteral("разметка XML нарушена в строке %1; отсюда до "
                                                    "конца файл не прочитан")
                                         .arg(m_xml.lineNumber()));
    }

    void reportTooDeep(qint64 line)
    {
        m_collector.reject(
            line, QStringLiteral("текст вложен глубже %1 элементов разметки; вопрос не взят")
                      .arg(DeepestTextElement));
    }

    void reportTooManyReferences(qint64 line)
    {
        m_collector.reject(line, QStringLiteral("в тексте больше %1 ссылок на знаки (&lt;, &amp; "
                                                "и подобных); отсюда до конца файл не прочитан")
                                     .arg(MostReferencesInText));
    }

    // Accepts the children in any order and skips those it does not know. On a parse error the
    // loops simply end, and the caller has to check for that before using the result.
    MoodleQuestion readQuestion()
    {
        MoodleQuestion q;
        q.type = m_xml.attributes().value(QLatin1StringView("type")).toString();
        // Taken before the children are read, as the reader's line number moves on with them.
        q.line = m_xml.lineNumber();
        while (m_xml.readNextStartElement()) {
            // This view belongs to the current token, so each comparison is made before a branch
            // reads further.
            const QStringView element = m_xml.name();
            if (element == u"category") {
                const QString path = readChildText().trimmed();
                if (!path.isEmpty())
                    m_collector.setCategory(path);
            } else if (element == u"questiontext") {
                q.text = readTextHolder(&q.pictureFiles, nullptr);
            } else if (element == u"image_base64") {
                q.pictureFiles.push_back(decodeBase64(m_xml.readElementText()));
            } else if (element == u"single") {
                const QString single = m_xml.readElementText().trimmed();
                // Anything but "false" or "0", an empty element included, means a single answer.
                q.single = single != u"false" && single != u"0";
            } else if (element == u"answer") {
                // The flag goes by reference, so feedback in any answer marks the whole question.
                q.answers.push_back(readAnswer(q.hasFeedback));
            } else if (element == u"tags") {
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() == u"tag")
                        q.tags.append(readChildText());
                    else
                        m_xml.skipCurrentElement();
                }
            } else if (isFeedback(element)) {
                // Feedback of white space only does not count, so an empty element causes no
                // remark.
                const bool said = !readChildText().trimmed().isEmpty();
                q.hasFeedback = q.hasFeedback || said;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return q;
    }

    // Pictures in an answer are decoded only to learn whether there are any; the list is then
    // dropped.
    MoodleAnswer readAnswer(bool &hasFeedback)
    {
        MoodleAnswer answer;
        // Attributes belong to the start tag and must be fetched before readTextHolder moves to
        // the children.
        const QXmlStreamAttributes attributes = m_xml.attributes();
        answer.fraction = attributes.hasAttribute(QLatin1StringView("fraction"))
                              ? attributes.value(QLatin1StringView("fraction")).toString()
                              : QStringLiteral("0");
        std::vector<QByteArray> pictures;
        answer.text = readTextHolder(&pictures, &hasFeedback);
        answer.hasPictures = !pictures.empty();
        return answer;
    }

    // An element holding <text>, perhaps <file> elements and, in answers, <feedback>.
    MoodleText readTextHolder(std::vector<QByteArray> *files, bool *hasFeedback)
    {
        MoodleText text;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        text.format = attributes.hasAttribute(QLatin1StringView("format"))
                          ? attributes.value(QLatin1StringView("format")).toString()
                          : QStringLiteral("html");
        while (m_xml.readNextStartElement()) {
            const QStringView element = m_xml.name();
            if (element == u"text") {
                // If the element holds several <text> children, the last one replaces the others.
                text.text = readNestedText();
            } else if (element == u"file" &&
                       m_xml.attributes().value(QLatin1StringView("encoding")) == u"base64") {
                files->push_back(decodeBase64(m_xml.readElementText()));
            } else if (element == u"feedback" && hasFeedback) {
                const bool said = !readChildText().trimmed().isEmpty();
                *hasFeedback = *hasFeedback || said;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return text;
    }

    // The <text> inside the current element; nothing deeper is read, so nesting costs no stack.
    QString readChildText()
    {
        QString text;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text")
                text = readNestedText();
            else
                m_xml.skipCurrentElement();
        }
        return text;
    }

    // The text of the current element and of everything inside it. Qt's own reading of it
    // recurses once per element, so a deep enough file overflows the stack.
    QString readNestedText()
    {
        QString text;
        // Arms the limit just for this text. The device counts in the chunks the parser pulls, so
        // the count does not begin and end exactly at the element.
        m_source.setBudget(MostReferencesInText);
        // Depth starts at 1 for the element already open, and its end tag brings it to 0. For
        // <text>a<b>c</b></text> it goes 1, 2, 1, 0 and the result is "ac". A parse error also
        // makes atEnd true, so a broken file cannot loop here.
        for (int depth = 1; depth > 0 && !m_xml.atEnd();) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > DeepestTextElement) {
                    m_textTooDeep = true;
                    // This call consumes the matching end tag, so the case below will not see it
                    // and the depth has to be taken back by hand. Without that the loop would run
                    // past the end of the text.
                    m_xml.skipCurrentElement();
                    --depth;
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += m_xml.text();
                break;
            default:
                break;
            }
        }
        // Lifts the limit for what follows, but the device keeps its over-budget mark, which
        // readQuiz checks afterwards.
        m_source.clearBudget();
        return text;
    }

    // fromBase64 skips characters outside the alphabet by default, so line breaks and indents in
    // the data do no harm.
    static QByteArray decodeBase64(const QString &text)
    {
        return QByteArray::fromBase64(text.toLatin1());
    }

    // Declared before m_xml because the reader is built on its address and must be destroyed
    // first.
    ReferenceBudgetDevice m_source;
    QXmlStreamReader m_xml;
    QString m_fileName;
    bool m_utf16;
    QString m_declaredEncoding; // as the report names it
    QuestionCollector m_collector;
    MoodlePictures m_pictures;
    bool m_textTooDeep = false; // in the question being read
};

} // namespace

// The reader lives only for this expression, so the bytes need to stay valid just until the call
// returns.
ImportResult readMoodleXml(QByteArrayView bytes, const QString &fileName)
{
    return QuizReader(bytes, fileName).read();
}
