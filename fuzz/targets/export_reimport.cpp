// Importing a question file, writing its questions in each format and importing that again gives
// the same questions back: their texts, their answers and which of them are correct, with nothing
// the second import finds wrong. The first byte picks the file's name: GIFT, Moodle XML, or a
// ".txt" whose format is found from the text. What may differ is what a format cannot carry:
// - a question the writer names as left out (Aiken holds exactly one correct answer, and no text
//   that its reader would take for a choice or for the answer line);
// - pictures and seconds, which only Moodle XML carries;
// - in GIFT and Aiken the spaces around a text, which their readers trim, and in Aiken a text's
//   line breaks, which it writes as spaces.
#include "formats/aiken/aikenwriter.h"
#include "formats/common/importedquestions.h"
#include "formats/common/importfile.h"
#include "formats/gift/giftwriter.h"
#include "formats/moodlexml/moodlexmlwriter.h"
#include "model/apperror.h"
#include "model/linebreaks.h"
#include "tests/formats/importinvariants.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

enum class Carried { Everything, TrimmedTexts, OneLineTexts };

QString carriedText(const QString &text, Carried carried)
{
    switch (carried) {
    case Carried::Everything:
        return text;
    case Carried::TrimmedTexts:
        return text.trimmed();
    case Carried::OneLineTexts:
        break;
    }
    return oneLineText(text).trimmed();
}

bool cameBack(const TQuestion &before, const TQuestion &after, Carried carried)
{
    if (before.ACount != after.ACount || before.ARight != after.ARight ||
        carriedText(before.QText, carried) != after.QText)
        return false;
    for (std::size_t k = 0; k < before.Answers.size(); ++k) {
        const QString &answer = before.Answers[k];
        if ((carried == Carried::Everything ? answer : answer.trimmed()) != after.Answers[k])
            return false;
    }
    return carried != Carried::Everything || before.HasImage == after.HasImage;
}

std::optional<ImportResult> importOrNot(QByteArrayView bytes, const QString &fileName)
{
    try {
        return importQuestionBytes(bytes, fileName);
    } catch (const AppError &) {
        return std::nullopt;
    }
}

void require(bool rule)
{
    if (!rule)
        __builtin_trap();
}

// The second import holds the questions written, in order, and only those the writer left out
// are missing.
void checkCameBack(const std::vector<TQuestion> &before, const ExportedQuestions &exported,
                   const QString &fileName, Carried carried)
{
    const std::optional<ImportResult> again = importOrNot(exported.bytes, fileName);
    require(again.has_value());
    checkImportInvariants(*again);
    require(again->problems.empty() && again->problemsLeftOver == 0);
    require(again->questions.size() + std::size_t(exported.skipped.size()) == before.size());
    std::size_t next = 0;
    for (const ImportedQuestion &after : again->questions) {
        while (next < before.size() && !cameBack(before[next], after.question, carried))
            ++next;
        require(next < before.size());
        ++next;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const std::array<QString, 3> names{u"questions.gift"_qs, u"questions.xml"_qs,
                                              u"questions.txt"_qs};
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    const std::optional<ImportResult> first = importOrNot(bytes, names[data[0] % names.size()]);
    if (!first)
        return 0;
    TTest test;
    test.Questions = importedQuestions(*first, 60);
    test.QCount = qint32(test.Questions.size());
    test.TestName = first->category;
    checkCameBack(test.Questions, giftBytes(test), u"exported.gift"_qs, Carried::TrimmedTexts);
    checkCameBack(test.Questions, aikenBytes(test), u"exported.txt"_qs, Carried::OneLineTexts);
    checkCameBack(test.Questions, moodleXmlBytes(test, importedPictures(*first)),
                  u"exported.xml"_qs, Carried::Everything);
    return 0;
}
