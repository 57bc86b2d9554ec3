#include "check/headerrules.h"

#include "testfile/unencodable.h"

namespace {

void checkText(const QString &text, const char16_t *where, std::vector<Problem> &problems)
{
    if (!fitsTestFile(text))
        problems.push_back(
            {Rule::Unencodable, 0, 0, unencodableMessage(text, QString::fromUtf16(where))});
}

} // namespace

QString bandMessage(const GradingBand &band)
{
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
    checkText(test.TestName, u"название теста", problems);
    checkText(test.TestDisc, u"дисциплина", problems);
    checkText(test.TestPass, u"пароль", problems);
    checkText(test.TestDesc, u"описание теста", problems);
    checkText(test.Res2, u"название оценки 2", problems);
    checkText(test.Res3, u"название оценки 3", problems);
    checkText(test.Res4, u"название оценки 4", problems);
    checkText(test.Res5, u"название оценки 5", problems);
    for (const GradingBand &b : gradingBands(test)) {
        if (b.state != GradingBand::State::Fine)
            problems.push_back({Rule::GradingBand, 0, 0, bandMessage(b)});
    }
    return problems;
}
