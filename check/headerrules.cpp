/*
 * Checks what belongs to the test as a whole and reports it as problems with question and answer
 * 0, which problemLine prints without a question number. checkHeader collects the problems in the
 * order it meets them and leaves sorting to the caller; headerIsValid reduces the same list to a
 * yes or no.
 */
#include "check/headerrules.h"

#include "model/fieldplace.h"
#include "testfile/unencodable.h"

#include <algorithm>

namespace {

void checkText(const QString &text, FieldPlace::Field field, std::vector<Problem> &problems,
               qint32 number = 0)
{
    if (!fitsTestFile(text))
        problems.push_back({Rule::Unencodable, 0, 0,
                            unencodableMessage(text, FieldPlace{field, 0, number}.describe())});
}

} // namespace

QString bandMessage(const GradingBand &band)
{
    // Every state but Empty gets the inverted wording, so a Fine band passed here would be
    // described as inverted.
    const QString what = band.state == GradingBand::State::Empty
                             ? QStringLiteral("пуст")
                             : QStringLiteral("перевёрнут: нижняя граница выше верхней");
    return QStringLiteral("оценка %1: диапазон от %2 до %3 %4")
        .arg(band.grade)
        .arg(band.from)
        .arg(band.to)
        .arg(what);
}

std::vector<Problem> checkHeader(const TTest &test)
{
    std::vector<Problem> problems;
    using Field = FieldPlace::Field;
    checkText(test.TestName, Field::TestName, problems);
    checkText(test.TestDisc, Field::Discipline, problems);
    checkText(test.TestPass, Field::Password, problems);
    checkText(test.TestDesc, Field::Description, problems);
    // The grade goes along as the number so that the message can tell which of the four names is
    // meant.
    for (qint32 grade = 2; grade <= 5; ++grade)
        checkText(gradeName(test, grade), Field::GradeName, problems, grade);
    for (const GradingBand &b : gradingBands(test)) {
        if (b.state != GradingBand::State::Fine)
            problems.push_back({Rule::GradingBand, 0, 0, bandMessage(b)});
    }
    return problems;
}

bool headerIsValid(const TTest &test)
{
    const std::vector<Problem> problems = checkHeader(test);
    // The question count is tested here because checkHeader reports nothing about it; both limits
    // are themselves allowed.
    return test.QCount >= MinQuestionCount && test.QCount <= MaxQuestionCount &&
           std::none_of(problems.begin(), problems.end(),
                        [](const Problem &p) { return p.severity() == Severity::Error; });
}

std::vector<Problem> checkSavedForm(bool openedScrambled, bool savesScrambled)
{
    // Only a test opened scrambled and about to be saved plain gets past this line.
    if (!openedScrambled || savesScrambled)
        return {};
    return {{Rule::OpenedScrambledSavedPlain, 0, 0,
             QStringLiteral("тест был открыт зашифрованным и будет сохранён открытым")}};
}
