#include "ui/Export/exportcommand.h"

#include "authoring/questiontable.h"
#include "formats/common/exportfile.h"
#include "picture/questionpicture.h"
#include "ui/common/prompts.h"

namespace {

std::vector<QImage> picturesOf(const TTest &test)
{
    std::vector<QImage> pictures(test.Questions.size());
    for (std::size_t i = 0; i < test.Questions.size(); ++i) {
        if (test.Questions[i].HasImage)
            pictures[i] = loadQuestionPicture(test.TestPath, qint64(i) + 1).value_or(QImage());
    }
    return pictures;
}

} // namespace

void exportTestQuestions(const TTest &current, Prompts &prompts)
{
    const std::optional<ExportTarget> target = prompts.chooseExportFile();
    if (!target)
        return;
    const TTest test = testAsBuilt(current);
    const QStringList skipped =
        exportQuestions(test, picturesOf(test), target->path, target->format);
    if (!skipped.isEmpty())
        prompts.showPlainMessage(skipped.join(u'\n'), {});
}
