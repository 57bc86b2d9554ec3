/*
 * Draws answer sheets as images, fills them in at random and records what was drawn, so that a
 * reader can be checked against the truth. The constructor makes a test and its variants;
 * blankPage paints a page once and keeps it, and fill draws marks on a copy. Positions come from
 * the sheet layout in millimetres and are turned into pixels by one factor, dots per inch over
 * 25.4. Variants and pages are numbered from 1. The random choices in fill come from the caller's
 * generator, so the same seed and order of calls repeat the same sheets.
 */
#include "generatedsheets.h"

#include "paper/pagesetup.h"
#include "paper/sheetpainter.h"
#include "testfile/writer.h"

#include <QPageSize>
#include <QPainter>

#include <numeric>

namespace {

const QSizeF A4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);

TTest testOf(int questionCount)
{
    TTest test;
    test.TestName = QStringLiteral("Физика, 9 класс");
    test.QCount = questionCount;
    // Integer division rounds down: 70 questions give limits of 17, 35 and 52.
    test.Max2 = questionCount / 4;
    test.Max3 = questionCount / 2;
    test.Max4 = questionCount * 3 / 4;
    for (int n = 1; n <= questionCount; ++n) {
        TQuestion question = defaultQuestion(n);
        // Question 1 gets 2 answers, question 5 gets 6 and question 6 starts again at 2. The
        // remainder in the next line keeps the right answer within 1 to ACount: question 2 has 3
        // answers and answer 3 is right.
        question.ACount = 2 + (n - 1) % 5;
        question.ARight = QStringLiteral("%1;").arg(1 + n % question.ACount);
        test.Questions.push_back(question);
    }
    return test;
}

QPointF onPage(const QRectF &sheetMm, double perMm)
{
    // Layout positions are relative to the sheet, so its origin on the page is added while still
    // in millimetres, before scaling.
    const QPointF origin = sheetOriginOnPage(A4);
    return (sheetMm.topLeft() + origin) * perMm;
}

QRectF boxOnPage(const QRectF &sheetMm, double perMm)
{
    return {onPage(sheetMm, perMm), sheetMm.size() * perMm};
}

StudentMark anyKept(std::mt19937 &random)
{
    // Listing the cross twice makes it half of the marks, and the other two a quarter each.
    static constexpr StudentMark kinds[] = {StudentMark::Cross, StudentMark::Cross,
                                            StudentMark::Filled, StudentMark::LightPencil};
    return kinds[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
}

} // namespace

// Members are initialised in the order the class declares them. The variants and the digest are
// both made from m_test, so it has to stay declared before them.
GeneratedSheets::GeneratedSheets(int questionCount, int variants, quint64 shuffleNumber,
                                 bool firstAsWritten)
    : m_test(testOf(questionCount)),
      m_variants(makeVariants(m_test, variants, shuffleNumber, firstAsWritten)),
      m_shuffleNumber(shuffleNumber), m_firstAsWritten(firstAsWritten),
      m_digest(testFileDigest(testFileBytes()))
{
}

QByteArray GeneratedSheets::testFileBytes() const
{
    // The leading :: is needed to reach the free function, which this method's own name hides.
    return ::testFileBytes(m_test);
}

int GeneratedSheets::pagesPerSheet() const
{
    return sheetPageCount(m_test.QCount);
}

SheetCode GeneratedSheets::code(int v, int page) const
{
    return {m_digest, v, m_shuffleNumber, page, pagesPerSheet(), m_firstAsWritten};
}

const QImage &GeneratedSheets::blankPage(int v, int page, double dotsPerInch)
{
    // The key drops the fraction of the resolution, so 150.2 and 150.8 would share one image. The
    // returned reference stays valid as more pages are added, since a std::map does not move its
    // elements.
    QImage &blank = m_blanks[{v, page, int(dotsPerInch)}];
    if (!blank.isNull())
        return blank;
    const double perMm = dotsPerInch / 25.4;
    blank = QImage(int(A4.width() * perMm), int(A4.height() * perMm), QImage::Format_RGB32);
    // Fonts given in points, like the surname's in fill, are sized by this resolution.
    blank.setDotsPerMeterX(int(std::lround(perMm * 1000)));
    blank.setDotsPerMeterY(int(std::lround(perMm * 1000)));
    // A new QImage has undefined pixels.
    blank.fill(Qt::white);
    std::vector<int> counts;
    for (const PaperQuestion &question : variant(v))
        counts.push_back(int(question.answers.size()));
    QPainter painter(&blank);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter draws in the paper's layout dots.
    painter.scale(dotsPerInch / LayoutDotsPerInch, dotsPerInch / LayoutDotsPerInch);
    drawSheetPage(painter, A4, sheetPages(counts).at(std::size_t(page - 1)),
                  {m_test.TestName, QStringLiteral("Бланк ответов, вариант %1").arg(v),
                   sheetCodeText(code(v, page))});
    return blank;
}

QImage GeneratedSheets::fill(int v, int page, double dotsPerInch, std::mt19937 &random,
                             Filling &filling, const StudentHand &hand)
{
    // The copy keeps the stored blank free of marks for the next student. Marks are added to
    // filling without clearing it, so the caller passes a new one for each page.
    QImage image = blankPage(v, page, dotsPerInch).copy();
    const double perMm = dotsPerInch / 25.4;
    std::vector<int> counts;
    for (const PaperQuestion &question : variant(v))
        counts.push_back(int(question.answers.size()));
    const SheetPage layout = sheetPages(counts).at(std::size_t(page - 1));
    QPainter painter(&image);
    std::uniform_real_distribution<double> chance(0, 1);
    for (const SheetQuestion &row : layout.questions) {
        // row.position counts questions as printed in the variant, while question.number is what
        // the marks are recorded under.
        const PaperQuestion &question = variant(v)[std::size_t(row.position - 1)];
        std::vector<int> boxes(std::size_t(row.answers));
        std::iota(boxes.begin(), boxes.end(), 0);
        // Taking boxes from the front of a shuffled list never picks the same box twice.
        std::shuffle(boxes.begin(), boxes.end(), random);
        const double roll = chance(random);
        // One question in ten stays empty, three quarters get one answer and the remaining 15 %
        // get two.
        const std::size_t kept = roll < 0.1 ? 0 : roll < 0.85 ? 1 : 2;
        // The size check matters for a question of two answers with both kept, where no box is
        // left to cancel.
        const bool cancelOne = chance(random) < 0.08 && boxes.size() > kept;
        for (std::size_t i = 0; i < kept + (cancelOne ? 1 : 0); ++i) {
            const int box = boxes[i];
            const StudentMark mark = i >= kept      ? StudentMark::Cancelled
                                     : hand.penOnly ? StudentMark::Cross
                                                    : anyKept(random);
            drawStudentMark(painter, boxOnPage(row.boxes[std::size_t(box)], perMm), mark, perMm,
                            random);
            // Recorded by answer number, not by box, because variants may print answers in
            // different orders. A box left empty has no entry.
            filling.marks[{question.number, question.answers[std::size_t(box)]}] = mark;
        }
    }
    // value_or evaluates its argument even when a number was given, so the generator advances
    // equally in both cases.
    filling.journal = hand.journal.value_or(std::uniform_int_distribution<int>(1, 35)(random));
    const int digits[2] = {filling.journal / 10, filling.journal % 10};
    for (std::size_t column = 0; column < 2; ++column) {
        // Just the tens may be left out: 7 is marked as 07 or as a lone 7, while the zero of 20 is
        // drawn.
        if (column == 0 && digits[0] == 0 && chance(random) < 0.5)
            continue; // numbers below ten with the tens left empty
        drawStudentMark(painter,
                        boxOnPage(layout.journal[column][std::size_t(digits[column])], perMm),
                        StudentMark::Cross, perMm, random);
    }
    painter.setPen(QPen(QColor(20, 30, 90)));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    painter.drawText(boxOnPage(layout.surname, perMm).adjusted(15 * perMm, 0, 0, 0),
                     Qt::AlignVCenter, QStringLiteral("Иванова"));
    // Strokes in the margins and over the instructions, never over a box.
    for (const QPointF stray : {QPointF(-12, 120), QPointF(180, 160), QPointF(140, 60)})
        drawStrayMark(painter, onPage(QRectF(stray, QSizeF()), perMm), perMm, random);
    return image;
}

bool readAsDrawn(std::optional<StudentMark> drawn, BoxState read)
{
    // Doubt is accepted for every box, even an empty one, so a caller also has to limit how often
    // it occurs.
    if (read == BoxState::Doubtful)
        return true;
    // Has to come before the switch, which dereferences the mark.
    if (!drawn)
        return read == BoxState::Empty;
    switch (*drawn) {
    case StudentMark::Cross:
    case StudentMark::Filled:
    case StudentMark::LightPencil:
        return read == BoxState::Marked;
    case StudentMark::Cancelled:
        return read == BoxState::Cancelled;
    }
    return false;
}
