#include "ui/Export/exportcommand.h"

#include "authoring/questiontable.h"
#include "formats/common/exportfile.h"
#include "picture/questionpicture.h"
#include "ui/common/prompts.h"

void exportTestQuestions(const TTest &current, Prompts &prompts)
{
    const std::optional<ExportTarget> target = prompts.chooseExportFile();
    if (!target)
        return;
    const TTest test = testAsBuilt(current);
    const QStringList skipped =
        exportQuestions(test, picturesOfTest(test), target->path, target->format);
    if (!skipped.isEmpty())
        prompts.showPlainMessage(skipped.join(u'\n'), {});
}
