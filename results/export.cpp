/*
 * Writes one group's results to a file whose format follows from the path's extension.
 * exportResults settles the format first, resultsBytes then builds the whole content in memory,
 * and the bytes go to the file writer in one call.
 */
#include "results/export.h"

#include "model/apperror.h"
#include "results/classtables.h"
#include "results/csvexport.h"
#include "results/pdfreport.h"
#include "results/xlsxexport.h"
#include "testfile/atomicfile.h"

#include <QFileInfo>

std::optional<ResultsFormat> resultsFormatFor(const QString &path)
{
    // Just the part after the last dot counts, in either case: "Class.XLSX" gives xlsx, while
    // "class.csv.bak" gives bak and so no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return ResultsFormat::Xlsx;
    if (suffix == QLatin1String("csv"))
        return ResultsFormat::Csv;
    if (suffix == QLatin1String("pdf"))
        return ResultsFormat::Pdf;
    return std::nullopt;
}

namespace {

QByteArray resultsBytes(ResultsFormat format, const ResultsGroup &group,
                        const ClassAnalysis &analysis)
{
    switch (format) {
    case ResultsFormat::Xlsx:
        return xlsxBytes({summaryTable(group, analysis), studentsTable(group, analysis),
                          questionsTable(analysis), responsesTable(analysis),
                          unfinishedTable(group, analysis)});
    case ResultsFormat::Csv:
        // CSV has no sheets, so it carries the students' table alone.
        return csvBytes(studentsTable(group, analysis));
    case ResultsFormat::Pdf:
        break;
    }
    return resultsPdf(group, analysis);
}

} // namespace

void exportResults(const QString &path, const ResultsGroup &group, const ClassAnalysis &analysis)
{
    const std::optional<ResultsFormat> format = resultsFormatFor(path);
    // Checked before the tables are built, so an unknown extension throws without any writing.
    if (!format) {
        throw AppError(AppError::Kind::CannotWrite, Messages::cannotWriteOwnFile(path))
            .withCause(QStringLiteral("нужно расширение .xlsx, .csv или .pdf"));
    }
    writeOwnFileOrThrow(path, resultsBytes(*format, group, analysis));
}
