#pragma once

#include "distortion.h"
#include "paper/sheetcode.h"
#include "paper/sheetlayout.h"
#include "paper/variants.h"
#include "scan/boxstate.h"
#include "studentmarks.h"

#include <QImage>

#include <map>
#include <optional>
#include <random>
#include <vector>

struct StudentHand
{
    std::optional<int> journal; // at random when not given
    bool penOnly = false;       // crosses and cancellations only: nothing doubtful
};

// Answer sheets drawn by the paper's own sheet painter and filled in the way students fill them,
// with the truth of every box kept beside them.
class GeneratedSheets
{
public:
    // Sheets of the variants of a test of questionCount questions, whose answer counts run
    // through 2 to 6; firstAsWritten prints as the print's option of that name does.
    GeneratedSheets(int questionCount, int variants, quint64 shuffleNumber,
                    bool firstAsWritten = false);

    // The bytes of the test's file, whose digest the sheets' codes carry.
    QByteArray testFileBytes() const;

    const TTest &test() const { return m_test; }
    const PaperVariant &variant(int v) const { return m_variants.at(std::size_t(v - 1)); }
    int pagesPerSheet() const;
    SheetCode code(int v, int page) const;

    // The blank page, drawn once per variant, page and resolution and then reused.
    const QImage &blankPage(int v, int page, double dotsPerInch);

    // What a student did on one page: per question number and answer number, the mark drawn.
    struct Filling
    {
        std::map<std::pair<int, int>, StudentMark> marks;
        int journal = 0;
    };
    // The page filled in at random: most questions with one answer, some with two, some left
    // empty, now and then a cancelled answer beside the kept one, and a stray stroke or two.
    QImage fill(int v, int page, double dotsPerInch, std::mt19937 &random, Filling &filling,
                const StudentHand &hand = {});

private:
    TTest m_test;
    std::vector<PaperVariant> m_variants;
    quint64 m_shuffleNumber;
    bool m_firstAsWritten;
    QString m_digest;
    std::map<std::tuple<int, int, int>, QImage> m_blanks;
};

// How a box that holds mark must read: a light pencil cross may be found marked or doubtful,
// anything else exactly as drawn or doubtful.
bool readAsDrawn(std::optional<StudentMark> drawn, BoxState read);
