/*
 * Looks for the copy left by an interrupted save, asks whether to restore it, and reports a
 * restore that fails.
 */
#include "ui/Props/replacedversion.h"

#include "testfile/replacedcopy.h"
#include "ui/common/prompts.h"

// Returns nothing, so the caller goes on to open path whether the author declined, the restore
// worked or it failed; call it before reading the file.
void offerReplacedVersion(Prompts &prompts, const QString &path)
{
    const std::optional<QString> copy = unfinishedSaveCopy(path);
    if (!copy)
        return;
    const QString question =
        QStringLiteral("Сохранение файла «%1» было прервано, и файл может быть испорчен. Его "
                       "прежняя версия сохранена в «%2». Вернуть её?")
            .arg(path, *copy);
    if (!prompts.confirm(question, QStringLiteral("Вернуть")))
        return;
    if (const WriteResult result = putBackUnfinishedSave(path); !result.ok) {
        prompts.showError(QStringLiteral("Прежнюю версию файла «%1» вернуть не удалось: %2")
                              .arg(path, result.reason),
                          result.authorCause());
    }
}
