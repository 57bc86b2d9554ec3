/*
 * Writes a test as a Moodle quiz through one XML stream writer that fills the caller's byte array.
 * The category goes first, then the questions in order, each built by nested helpers that close
 * every element they open. A question without a correct answer is dropped before any of its markup
 * is written, and its note goes into the returned list. Pictures travel inside the question as
 * base64 PNG, tied to the text by file name.
 */
#include "formats/moodlexml/moodlexmlwriter.h"

#include "formats/common/htmltext.h"
#include "model/answerkey.h"
#include "model/linebreaks.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// Moodle separates category levels with "/" and reads "//" as a slash inside a name.
QString categoryPath(const TTest &test)
{
    // A discipline "Физика" and a name "Ток/поле" give "$course$/Физика/Ток//поле". A blank name
    // adds no level at all, since an empty one would leave two slashes together and change the
    // path.
    QString path = QStringLiteral("$course$");
    for (const QString &part : {test.TestDisc, test.TestName}) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            path += u'/' + QString(name).replace(u'/', u"//"_qs);
    }
    return path;
}

// Five decimals everywhere, so that 100/3 is one of the weights Moodle accepts.
QString percent(double value)
{
    // QString::number ignores the user's locale, so 100/3 is "33.33333" with a point everywhere.
    return QString::number(value, 'f', 5);
}

QByteArray pngBase64(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toBase64();
}

// One instance writes one document. The byte array is not owned and must outlive the writer.
class QuizWriter
{
public:
    explicit QuizWriter(QByteArray *bytes) : m_xml(bytes) { m_xml.setAutoFormatting(true); }

    QStringList write(const TTest &test, const QuestionPictures &pictures)
    {
        QStringList skipped;
        m_xml.writeStartDocument();
        m_xml.writeStartElement(u"quiz"_qs);
        writeCategory(categoryPath(test));
        // The smaller of the declared count and the real size keeps the index in range. Numbers
        // run from 1, as the pictures expect, hence the n - 1 for the list.
        const qint32 count = std::min(test.QCount, qint32(test.Questions.size()));
        for (qint32 n = 1; n <= count; ++n) {
            if (!writeQuestion(n, test.Questions[n - 1], pictures.picture(n)))
                skipped.append(noCorrectAnswerNote(n));
        }
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return skipped;
    }

private:
    // XML holds no control characters but the tab and line breaks, not even as references; the
    // texts written as HTML have theirs as HTML's own references already.
    void writeText(const QString &written)
    {
        // Done before the choice below, because neither CDATA nor escaping makes a control
        // character legal in XML.
        const QString text = withoutStrayControls(written);
        m_xml.writeStartElement(u"text"_qs);
        // CDATA keeps HTML as it is instead of escaping each bracket; writeCDATA itself splits a
        // "]]>" found in the text.
        if (text.contains(u'<') || text.contains(u'&'))
            m_xml.writeCDATA(text);
        else
            m_xml.writeCharacters(text);
        m_xml.writeEndElement();
    }

    // In this format a category is a question of its own type, and it applies to the questions
    // after it, so it has to be written before them.
    void writeCategory(const QString &path)
    {
        m_xml.writeStartElement(u"question"_qs);
        m_xml.writeAttribute(u"type"_qs, u"category"_qs);
        m_xml.writeStartElement(u"category"_qs);
        writeText(path);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    // Writes nothing for a question without a correct answer, and says so.
    bool writeQuestion(qint32 n, const TQuestion &q, const QImage &picture)
    {
        const qint32 answers = answersInUse(q);
        const qint32 correct = correctCount(q);
        // Leaves before the first start element, so the document stays well formed, and it keeps
        // the division by correct below from meeting zero.
        if (correct == 0)
            return false;
        const qint32 wrong = answers - correct;
        const bool single = correct == 1;

        m_xml.writeStartElement(u"question"_qs);
        m_xml.writeAttribute(u"type"_qs, u"multichoice"_qs);
        m_xml.writeStartElement(u"name"_qs);
        writeText(questionCaption(n));
        m_xml.writeEndElement();
        writeQuestionText(n, q.QText, picture);
        m_xml.writeTextElement(u"single"_qs, single ? u"true"_qs : u"false"_qs);
        // Keeps the answers in the order of the test.
        m_xml.writeTextElement(u"shuffleanswers"_qs, u"false"_qs);
        m_xml.writeTextElement(u"answernumbering"_qs, u"123"_qs);
        // Wrong answers of a several-correct question take away what the right ones give, so
        // ticking everything earns nothing.
        for (qint32 k = 1; k <= answers; ++k) {
            const bool right = isMarkedCorrect(q.ARight, k);
            // Two right and two wrong give 50 and -50 each; three right and one wrong give
            // 33.33333 and -100; either way ticking everything sums to about zero. When all are
            // right, wrong is 0 but its division is not reached. A single right answer gets 100
            // and the others 0.
            const double fraction = right ? 100.0 / correct : single ? 0.0 : -100.0 / wrong;
            m_xml.writeStartElement(u"answer"_qs);
            m_xml.writeAttribute(u"fraction"_qs, percent(fraction));
            m_xml.writeAttribute(u"format"_qs, u"html"_qs);
            writeText(textToHtml(q.Answers[k - 1]));
            m_xml.writeEndElement();
        }
        m_xml.writeStartElement(u"tags"_qs);
        m_xml.writeStartElement(u"tag"_qs);
        // The spelling must stay in step with the pattern in takeSeconds, which reads the time
        // back on import.
        writeText(QStringLiteral("quorvex-seconds-%1").arg(q.Time));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        return true;
    }

    void writeQuestionText(qint32 n, const QString &text, const QImage &picture)
    {
        const QString fileName = QStringLiteral("bitmap%1.png").arg(n);
        QString html = u"<p>"_qs + textToHtml(text) + u"</p>"_qs;
        if (!picture.isNull())
            html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"\"></p>").arg(fileName);
        m_xml.writeStartElement(u"questiontext"_qs);
        m_xml.writeAttribute(u"format"_qs, u"html"_qs);
        writeText(html);
        // Same condition as above, so the image tag and its file appear together or not at all.
        if (!picture.isNull()) {
            m_xml.writeStartElement(u"file"_qs);
            m_xml.writeAttribute(u"name"_qs, fileName);
            m_xml.writeAttribute(u"path"_qs, u"/"_qs);
            m_xml.writeAttribute(u"encoding"_qs, u"base64"_qs);
            m_xml.writeCharacters(QString::fromLatin1(pngBase64(picture)));
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
};

} // namespace

ExportedQuestions moodleXmlBytes(const TTest &test, const QuestionPictures &pictures)
{
    ExportedQuestions exported;
    // The bytes are filled through the pointer while write() returns the notes, so one statement
    // completes both fields.
    exported.skipped = QuizWriter(&exported.bytes).write(test, pictures);
    return exported;
}
