/*
 * Asks for a target file, writes the questions there and reports those left out.
 */
#include "ui/Export/exportcommand.h"

#include "authoring/authoringrun.h"
#include "formats/common/exportfile.h"
#include "picture/questionpictures.h"
#include "ui/common/prompts.h"

void exportTestQuestions(const AuthoringRun &run, const TTest &edited, Prompts &prompts)
{
    const std::optional<ExportTarget> target = prompts.chooseExportFile();
    if (!target)
        return;
    // Pictures are looked up from the built test, the same one whose questions are written.
    const TTest test = run.testAsBuilt(edited);
    const QStringList skipped =
        exportQuestions(test, QuestionPictures::besideTest(test), target->path, target->format);
    if (!skipped.isEmpty())
        prompts.showPlainMessage(skipped.join(u'\n'), {});
}
