#include "ui/common/guarded.h"

#include "model/apperror.h"
#include "ui/common/prompts.h"

#include <new>

void runGuarded(Prompts &prompts, const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &error) {
        if (error.box() == AppError::Box::Plain)
            prompts.showPlainMessage(error.message());
        else
            prompts.showError(withFullStop(error.message()));
    } catch (const std::bad_alloc &) {
        prompts.showError(QStringLiteral("Out of memory."));
    } catch (const std::exception &error) {
        prompts.showError(withFullStop(QString::fromLocal8Bit(error.what())));
    }
}
