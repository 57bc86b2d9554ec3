/*
 * Keeps print options in QSettings between runs, under one key each. A key that is not there yet
 * gives a default, so loading works on empty settings too.
 */
#include "ui/Print/printchoices.h"

#include <QSettings>

#include <algorithm>

namespace {

// Renaming a key drops what authors have stored under the old one.
const QString Variants = QStringLiteral("print/variants");
const QString AsWritten = QStringLiteral("print/asWritten");
const QString AnswerSheet = QStringLiteral("print/answerSheet");
const QString HandSheet = QStringLiteral("print/handSheet");
const QString Key = QStringLiteral("print/key");
const QString Letter = QStringLiteral("print/letter");
const QString Large = QStringLiteral("print/large");

} // namespace

PaperOptions loadPrintChoices(const QSettings &settings)
{
    const PaperOptions defaults;
    PaperOptions options;
    // A stored number out of range moves to the nearer limit; text that is no number reads as 0
    // and is clamped likewise.
    options.variants =
        std::clamp(settings.value(Variants, defaults.variants).toInt(), MinVariants, MaxVariants);
    options.asWritten = settings.value(AsWritten, defaults.asWritten).toBool();
    options.answerSheet = settings.value(AnswerSheet, defaults.answerSheet).toBool();
    // The two-way choices are stored as booleans: here true means Hand, and a missing key means
    // Machine, whatever PaperOptions itself defaults to.
    options.sheetKind =
        settings.value(HandSheet, false).toBool() ? SheetKind::Hand : SheetKind::Machine;
    options.key = settings.value(Key, defaults.key).toBool();
    options.paper = settings.value(Letter, false).toBool() ? PaperSize::Letter : PaperSize::A4;
    options.largeFont = settings.value(Large, defaults.largeFont).toBool();
    return options;
}

void storePrintChoices(QSettings &settings, const PaperOptions &options)
{
    settings.setValue(Variants, options.variants);
    settings.setValue(AsWritten, options.asWritten);
    settings.setValue(AnswerSheet, options.answerSheet);
    settings.setValue(HandSheet, options.sheetKind == SheetKind::Hand);
    settings.setValue(Key, options.key);
    settings.setValue(Letter, options.paper == PaperSize::Letter);
    settings.setValue(Large, options.largeFont);
}
