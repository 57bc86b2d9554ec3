/*
 * Runs an action and turns the errors it throws into a message for the author, trying the handlers
 * from top to bottom.
 */
#include "ui/common/guarded.h"

#include "model/apperror.h"
#include "ui/common/prompts.h"

#include <new>

void runGuarded(Prompts &prompts, const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &error) {
        // The save's one message of its own has always stood in a plain box.
        if (error.kind() == AppError::Kind::OutOfMemory)
            prompts.showPlainMessage(error.message(), error.cause());
        else
            prompts.showError(withFullStop(error.message()), error.cause());
    } catch (const std::bad_alloc &) {
        // This handler has to stand before the next one: bad_alloc derives from std::exception,
        // which would show the bare what() text instead.
        prompts.showError(QStringLiteral("Out of memory."),
                          QStringLiteral("Для этого действия не хватило памяти."));
    } catch (const std::exception &error) {
        prompts.showError(withFullStop(QString::fromLocal8Bit(error.what())), {});
    }
}
