/*
 * Writes results and complaints to two devices the caller owns and must keep alive, and turns an
 * AppError from a command's work into a complaint and an exit code. runOnFile holds the order:
 * probe the file, tell of leftovers from interrupted saves, then run the action. What the probe or
 * the action throws goes through fail, which words the line and picks the code from the error's
 * kind.
 */
#include "cli/commandoutput.h"

#include "cli/commandtable.h"
#include "model/apperror.h"
#include "model/fullstop.h"
#include "testfile/replacedcopy.h"
#include "testfile/saveleftovers.h"
#include "testfile/wholefile.h"

#include <QIODevice>

CommandOutput::CommandOutput(QIODevice &out, QIODevice &err) : m_out(out), m_err(err)
{
}

// Bytes go out exactly as given, with no line end added; dump relies on this, since its document
// brings its own.
void CommandOutput::print(QByteArrayView bytes)
{
    m_out.write(bytes.data(), bytes.size());
}

void CommandOutput::printLine(const QString &text)
{
    m_out.write((text + u'\n').toUtf8());
}

void CommandOutput::complain(const QString &subject, const QString &message)
{
    m_err.write((subject + QStringLiteral(": ") + message + u'\n').toUtf8());
}

int CommandOutput::fail(const QString &subject, const AppError &error)
{
    // The full stop goes on before the cause, so message "X" with cause "Y" reads "FILE: X. (Y)".
    QString message = withFullStop(error.message());
    if (!error.cause().isEmpty())
        message += QStringLiteral(" (") + error.cause() + u')';
    complain(subject, message);
    return exitCodeOf(error.kind());
}

int CommandOutput::usageError(const QString &message)
{
    complain(QStringLiteral("quorvex-tsf"), message);
    return ExitBadUsage;
}

int runOnFile(CommandOutput &out, const QString &path, const std::function<void()> &action,
              const QString &written)
{
    // Checked first so that a missing or forbidden file is told apart from a broken one; a pipe
    // or a device is refused here rather than waited on.
    try {
        (void)readFileStart(path, 0);
    } catch (const AppError &error) {
        // The message alone: a missing file is no missing folder.
        return out.fail(path, AppError(error.kind(), error.message()));
    }
    // This notice and the ones below leave the exit code alone, and the action still runs after
    // them.
    if (const std::optional<QString> copy = unfinishedSaveCopy(path)) {
        out.complain(path, QStringLiteral("сохранение этого файла было прервано; его прежняя "
                                          "версия лежит в «%1»; вернуть её: quorvex-tsf restore "
                                          "%2")
                               .arg(*copy, path));
    }
    for (const QString &leftover : saveLeftovers(path)) {
        out.complain(path, QStringLiteral("рядом лежит «%1», копия из прерванного сохранения "
                                          "этого файла; следующее сохранение её уберёт")
                               .arg(leftover));
    }
    try {
        action();
    } catch (const AppError &error) {
        // Decides which file to blame. In "convert a.gift b.tsf" a CannotWrite is reported under
        // b.tsf and a BadFormat under a.gift; a command that passes no written path has its errors
        // reported under path.
        const bool writing = !written.isEmpty() && error.kind() == AppError::Kind::CannotWrite;
        return out.fail(writing ? written : path, error);
    }
    return ExitDone;
}

bool expectArguments(CommandOutput &out, const QStringList &args, const char *command,
                     qsizetype count)
{
    if (args.size() == count)
        return true;
    // A name that is not in the table gives nullptr here, and the usage line then ends after the
    // name.
    const Command *known = findCommand(QLatin1String(command));
    out.usageError(QStringLiteral("использование: quorvex-tsf %1 %2")
                       .arg(QLatin1String(command), QString::fromUtf8(known ? known->usage : "")));
    return false;
}
