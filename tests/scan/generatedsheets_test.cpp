/*
 * Sends generated sheets through the whole reading path and compares each box with what was drawn.
 * A page is filled, distorted in one of eight ways, then read by readPage, which finds the sheet,
 * its code and its boxes; questionMarks then arranges the boxes by the variant's questions. A
 * doubtful reading is accepted in place of the right one, so doubtful boxes are counted over the
 * run and their share is limited at the end. One generator serves filling and distortion alike, so
 * an additional random draw anywhere changes all the pages after it.
 */
#include "generatedsheets.h"
#include "scan/greyimage.h"
#include "scan/journalnumber.h"
#include "scan/sheetanswers.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

constexpr int Questions = 70; // two sheet pages
constexpr int Variants = 4;
// Kind and resolution repeat together after 64 pages, so 320 pages go through that cycle five
// times.
constexpr int Pages = 320;
// A reader that calls too much doubtful would pass every box; this keeps it honest.
constexpr double MaxDoubtfulShare = 0.03;

// The ways a page comes back, each with its parameters drawn from the ranges students' scans
// and photos show.
Distortion distortionFor(int kind, std::mt19937 &random)
{
    std::uniform_real_distribution<double> turn(-5, 5);
    std::uniform_real_distribution<double> scale(0.95, 1.05);
    Distortion d;
    switch (kind) {
    case 0: // a flatbed scan, a little askew
        // A fifth of the usual turn, at most one degree either way.
        d.rotationDegrees = turn(random) / 5;
        break;
    case 1:
        d.rotationDegrees = turn(random);
        d.scale = scale(random);
        break;
    case 2: // a phone held at an angle over the desk
        d.rotationDegrees = turn(random);
        // A tilt other than zero also makes distortPage surround the sheet with darker grey
        // instead of near white.
        d.tiltDegrees = 15;
        d.scale = 0.7;
        d.unevenLight = true;
        d.blurSigma = 1;
        d.jpegQuality = 60;
        break;
    case 3:
        d.rotationDegrees = turn(random);
        d.blurSigma = 1.5;
        break;
    case 4:
        d.rotationDegrees = turn(random);
        d.scale = scale(random);
        d.jpegQuality = 60;
        break;
    case 5:
        d.rotationDegrees = turn(random);
        d.noiseSigma = 14;
        break;
    case 6:
        d.rotationDegrees = turn(random);
        d.upsideDown = true;
        break;
    // Kind 7, the last one: a tilt the other way, with blur, noise and compression together.
    default:
        d.rotationDegrees = turn(random);
        d.tiltDegrees = -12;
        d.scale = 0.8;
        d.blurSigma = 0.8;
        d.noiseSigma = 6;
        d.jpegQuality = 60;
        break;
    }
    return d;
}

// Mostly the cheaper resolutions, so that the whole run stays within a minute of CPU.
constexpr double Resolutions[] = {200, 150, 200, 150, 300, 150, 200, 150};

TEST(GeneratedSheets, everyBoxIsReadRightOrFlaggedDoubtful)
{
    GeneratedSheets sheets(Questions, Variants, 20261221);
    // A fixed seed makes a failing page come back on the next run.
    std::mt19937 random(5);
    int boxes = 0;
    int doubtful = 0;
    for (int i = 0; i < Pages; ++i) {
        const int v = 1 + i % Variants;
        // The variant changes with every page and the sheet page after each round of variants: i =
        // 5 gives variant 2, page 2. The resolution changes after eight pages, so pages 8 to 15
        // are at 150 dpi.
        const int pageNumber = 1 + (i / Variants) % sheets.pagesPerSheet();
        const double dpi = Resolutions[(i / 8) % 8];
        const Distortion distortion = distortionFor(i % 8, random);
        GeneratedSheets::Filling filling;
        const QImage filled = sheets.fill(v, pageNumber, dpi, random, filling);
        const cv::Mat scan = distortPage(greyFromImage(filled), distortion, random);
        const std::string where = "page " + std::to_string(i) + " (kind " + std::to_string(i % 8) +
                                  ", " + std::to_string(int(dpi)) + " dpi)";

        const PageReading page = readPage(scan);
        // Stops the test here, since a page that was not read has no boxes worth comparing.
        ASSERT_EQ(page.problem, PageReading::Problem::None) << where;
        EXPECT_EQ(page.code, sheets.code(v, pageNumber)) << where;
        // Half a turn must be reported for pages laid upside down and for no others.
        EXPECT_EQ(page.located.fit.quarterTurns == 2, distortion.upsideDown) << where;
        const JournalNumber journal = journalNumber(page.journal);
        EXPECT_TRUE(journal.doubtful || journal.number == filling.journal)
            << where << ": journal " << journal.number.value_or(-1) << " for " << filling.journal;
        // The journal number has two columns of ten digit boxes. They enter the total as 20, but
        // doubt about the number counts once.
        boxes += 20;
        doubtful += journal.doubtful ? 1 : 0;

        for (const QuestionMarks &question : questionMarks(page, sheets.variant(v))) {
            for (std::size_t b = 0; b < question.boxes.size(); ++b) {
                // answerOrder turns the box's place in the row into the answer number that fill
                // recorded. No entry means that the box was left empty.
                const auto drawn = filling.marks.find({question.number, question.answerOrder[b]});
                const std::optional<StudentMark> mark =
                    drawn == filling.marks.end() ? std::nullopt : std::optional(drawn->second);
                const BoxReading &box = question.boxes[b];
                EXPECT_TRUE(readAsDrawn(mark, box.state))
                    << where << ", question " << question.position << " box " << b << ": darkness "
                    << box.darkness << " drawn " << (mark ? int(*mark) : -1);
                ++boxes;
                doubtful += box.state == BoxState::Doubtful ? 1 : 0;
            }
        }
    }
    // The journal boxes added above keep the divisor from being zero.
    const double share = double(doubtful) / boxes;
    std::cout << "boxes read: " << boxes << ", doubtful: " << doubtful << " (" << share * 100
              << " %)\n";
    RecordProperty("doubtfulShare", std::to_string(share));
    EXPECT_LT(share, MaxDoubtfulShare);
}

} // namespace
