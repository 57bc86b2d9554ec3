#pragma once

#include "model/test.h"
#include "paper/paperoptions.h"

#include <QStringList>
#include <QTextDocument>

#include <memory>

struct Booklet
{
    std::unique_ptr<QTextDocument> document;
    // A sentence for each question whose picture could not be printed.
    QStringList problems;
};

// The whole paper test: every variant, each followed by its answer sheet when asked for, and
// then the teacher's key when asked for. Not yet cut into pages; printing does that.
Booklet buildBooklet(const TTest &test, const PaperOptions &options);
