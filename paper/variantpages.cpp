#include "paper/variantpages.h"

#include "paper/answerletters.h"
#include "paper/paperpictures.h"
#include "paper/titleblock.h"

#include <QImage>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// The largest a picture prints, in the document's pixels of 1/96 inch: about 6 cm square.
constexpr qreal PictureBox = 230;
constexpr qreal AnswerIndent = 24;

void writePicture(PaperCursor &cursor, qint32 n)
{
    const QVariant resource =
        cursor.document().resource(QTextDocument::ImageResource, pictureName(n));
    if (!resource.isValid())
        return;
    const QSizeF size = QSizeF(resource.value<QImage>().size());
    const qreal scale = std::min({1.0, PictureBox / size.width(), PictureBox / size.height()});
    QTextImageFormat format;
    format.setName(pictureName(n).toString());
    format.setWidth(size.width() * scale);
    format.setHeight(size.height() * scale);
    cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, AnswerIndent, 4);
    cursor.raw().insertImage(format);
}

void writeQuestion(PaperCursor &cursor, const TQuestion &question, const PaperQuestion &printed,
                   int position)
{
    cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, 0, 12);
    cursor.write(QStringLiteral("%1. ").arg(position), PaperCursor::Look::Bold);
    cursor.write(question.QText);
    cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, AnswerIndent);
    cursor.write(answerHint(question), PaperCursor::Look::Italic);
    writePicture(cursor, printed.number);
    for (std::size_t i = 0; i < printed.answers.size(); ++i) {
        cursor.paragraph(Qt::AlignLeft, PaperCursor::Start::SamePage, AnswerIndent, 2);
        cursor.write(answerLetter(int(i) + 1) + QStringLiteral(") "));
        cursor.write(question.Answers[printed.answers[i] - 1]);
    }
}

} // namespace

void writeVariantPages(PaperCursor &cursor, const TTest &test, const PaperVariant &variant,
                       int number)
{
    writeTitleBlock(cursor, test, number,
                    number == 1 ? PaperCursor::Start::SamePage : PaperCursor::Start::NewPage);
    int position = 0;
    for (const PaperQuestion &printed : variant)
        writeQuestion(cursor, test.Questions[printed.number - 1], printed, ++position);
}
