/*
 * Exports a test in the chosen format: a writer builds all the bytes in memory, then they go to
 * the file in one step.
 */
#include "formats/common/exportfile.h"

#include "formats/aiken/aikenwriter.h"
#include "formats/gift/giftwriter.h"
#include "formats/moodlexml/moodlexmlwriter.h"
#include "testfile/atomicfile.h"

QStringList exportQuestions(const TTest &test, const std::vector<QImage> &pictures,
                            const QString &path, ExportFormat format)
{
    ExportedQuestions exported;
    switch (format) {
    case ExportFormat::Gift:
        exported = giftBytes(test);
        // The GIFT and Aiken writers are not given the pictures, so their notes are added here;
        // the Moodle XML writer receives the pictures itself.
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
