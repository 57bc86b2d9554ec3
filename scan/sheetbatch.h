#pragma once

#include "attempt/attempt.h"
#include "model/test.h"
#include "scan/classlist.h"
#include "scan/journalnumber.h"
#include "scan/sheetanswers.h"

#include <QImage>
#include <QStringList>

#include <vector>

// Where a page came from: its file and its page in the file, from 1.
struct PageSource
{
    QString file;
    int page = 1;

    // "бланки.pdf, стр. 3", or the file's name alone for a one-page picture.
    QString name(bool manyPages) const;
};

// One page read and tied to the test.
struct ScannedPage
{
    PageSource source;
    QString sourceName;
    SheetCode code;
    PageFit fit;
    JournalNumber journal;
    std::vector<QuestionMarks> questions;
    QImage surname; // the handwriting, for the person who reviews
    QImage name;
    QImage schoolClass;
};

// One student's sheet: all pages of one variant's sheet with one journal number.
struct StudentSheet
{
    int variant = 0;
    std::optional<int> journal;
    AttemptStudent student;
    std::vector<ScannedPage> pages; // in page order

    // What a person must settle before the sheet becomes an attempt: doubtful boxes, a student
    // not named (a journal number unread, or not in the class list). Empty when the sheet can be
    // written as it stands.
    QStringList reviewReasons() const;
};

// A page that could not be read or a sheet that could not be put together, and why.
struct SheetProblem
{
    QString where;
    QString reason;
};

struct SheetBatch
{
    std::vector<StudentSheet> sheets;
    std::vector<SheetProblem> problems;
};

// Reads every page of every scan as a sheet of test (whose file held testBytes) and puts the
// pages together into students' sheets, named from classList by journal number. A page or file
// that cannot be read becomes a problem and the rest are read on.
SheetBatch readSheets(const TTest &test, const QByteArray &testBytes, const QStringList &scans,
                      const ClassList &classList);
