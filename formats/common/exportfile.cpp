/*
 * Turns a test into the bytes of one question format and puts them on disk. The bytes and the list
 * of questions left out are built in memory first, so an error raised while building them reaches
 * the caller before path is touched. The format can be taken from the file name beforehand.
 */
#include "formats/common/exportfile.h"

#include "formats/aiken/aikenwriter.h"
#include "formats/gift/giftwriter.h"
#include "formats/moodlexml/moodlexmlwriter.h"
#include "testfile/atomicfile.h"

#include <QFileInfo>

#include <array>

QString exportSuffix(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Gift:
        return QStringLiteral("gift");
    case ExportFormat::Aiken:
        return QStringLiteral("txt");
    case ExportFormat::MoodleXml:
        break;
    }
    return QStringLiteral("xml");
}

std::optional<ExportFormat> exportFormatOfFileName(const QString &path)
{
    // Only what follows the last dot counts: "physics.v2.XML" gives "xml".
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ExportFormat format :
         std::array{ExportFormat::Gift, ExportFormat::Aiken, ExportFormat::MoodleXml}) {
        if (suffix == exportSuffix(format))
            return format;
    }
    return std::nullopt;
}

QStringList exportQuestions(const TTest &test, const QuestionPictures &pictures,
                            const QString &path, ExportFormat format)
{
    ExportedQuestions exported;
    switch (format) {
    case ExportFormat::Gift:
        exported = giftBytes(test);
        // Added after the assignment above, which replaces the whole list; the other order would
        // lose these lines.
        exported.skipped += picturesLeftBehind(test, pictures, QStringLiteral("GIFT"));
        break;
    case ExportFormat::Aiken:
        exported = aikenBytes(test);
        exported.skipped += picturesLeftBehind(test, pictures, QStringLiteral("Aiken"));
        break;
    case ExportFormat::MoodleXml:
        exported = moodleXmlBytes(test, pictures);
        break;
    }
    writeOwnFileOrThrow(path, exported.bytes);
    return exported.skipped;
}
