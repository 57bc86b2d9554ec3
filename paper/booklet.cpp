#include "paper/booklet.h"

#include "paper/answersheet.h"
#include "paper/papercursor.h"
#include "paper/paperpictures.h"
#include "paper/teacherkey.h"
#include "paper/variantpages.h"

#include <QFont>

#include <algorithm>

namespace {

constexpr qreal NormalPoints = 11;
constexpr qreal LargePoints = 16;

} // namespace

Booklet buildBooklet(const TTest &test, const PaperOptions &options)
{
    Booklet booklet{std::make_unique<QTextDocument>(), {}};
    QTextDocument &document = *booklet.document;
    // Liberation fonts carry Cyrillic and are installed with the program.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(options.largeFont ? LargePoints : NormalPoints);
    document.setDefaultFont(font);
    booklet.problems = addQuestionPictures(document, test);

    const int count = std::clamp(options.variants, MinVariants, MaxVariants);
    const std::vector<PaperVariant> variants = makeVariants(test, count, options.shuffleNumber);
    PaperCursor cursor(document);
    for (int v = 1; v <= count; ++v) {
        writeVariantPages(cursor, test, variants[v - 1], v);
        if (options.answerSheet)
            writeAnswerSheet(cursor, test, variants[v - 1], v);
    }
    if (options.key)
        writeTeacherKey(cursor, test, variants, options.shuffleNumber);
    return booklet;
}
