/*
 * Turns one question read from a Moodle file into a draft for the collector, or rejects it with a
 * reason. The steps run in a fixed order: the type, the shares of the answers, the true/false
 * pair, the check for a correct answer, and only then the texts, the picture and the seconds tag.
 * Remarks wait in a local list and reach the collector only after it accepts the draft, so a
 * refused question leaves none of them behind.
 */
#include "formats/moodlexml/moodlequestion.h"

#include "formats/common/htmltext.h"
#include "formats/common/questioncollector.h"
#include "formats/moodlexml/moodlepictures.h"
#include "model/test.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace {

// An answer reduced to what the draft needs: its text on one line and whether its share makes it
// correct.
struct Choice
{
    QString text;
    bool correct = false;
};

// Moodle's plain and Markdown texts are shown as written; every other format is HTML.
HtmlText readable(const MoodleText &text)
{
    const QString format = text.format.toLower();
    if (format != u"plain_text" && format != u"markdown")
        return htmlToText(text.text);
    return plainToText(text.text);
}

// A type in the table is shown by its Russian name with the raw type in brackets, as in "Эссе"
// (essay); an unknown type is quoted as the file has it.
QString typeReason(const QString &type)
{
    static const QHash<QString, QString> names{
        {u"shortanswer"_qs, u"Короткий ответ"_qs},
        {u"essay"_qs, u"Эссе"_qs},
        {u"matching"_qs, u"На соответствие"_qs},
        {u"randomsamatch"_qs, u"Случайный вопрос на соответствие"_qs},
        {u"numerical"_qs, u"Числовой ответ"_qs},
        {u"calculated"_qs, u"Вычисляемый"_qs},
        {u"calculatedmulti"_qs, u"Вычисляемый множественный выбор"_qs},
        {u"calculatedsimple"_qs, u"Простой вычисляемый"_qs},
        {u"multianswer"_qs, u"Вложенные ответы"_qs},
        {u"description"_qs, u"Описание"_qs},
        {u"ddwtos"_qs, u"Перетаскивание в текст"_qs},
        {u"gapselect"_qs, u"Выбор пропущенных слов"_qs},
    };
    const auto name = names.constFind(type);
    if (name == names.constEnd())
        return QStringLiteral("вопрос типа «%1» — не вопрос с выбором ответа").arg(type);
    return QStringLiteral("вопрос типа «%1» (%2) — не вопрос с выбором ответа").arg(*name, type);
}

// A true/false question's answers are called "true" and "false" whatever the interface language.
std::optional<std::vector<Choice>> trueFalseChoices(const std::vector<Choice> &answers)
{
    // Finds the first answer whose whole text is the word, ignoring case.
    const auto find = [&](QStringView word) {
        return std::find_if(answers.begin(), answers.end(), [&](const Choice &answer) {
            return answer.text.compare(word, Qt::CaseInsensitive) == 0;
        });
    };
    const auto isTrue = find(u"true");
    const auto isFalse = find(u"false");
    if (isTrue == answers.end() || isFalse == answers.end())
        return std::nullopt;
    // The order is fixed whatever the file's order, and each flag travels with its own word:
    // "false" at 100 and "true" at 0 give "Верно" wrong and "Неверно" correct. Answers other than
    // these two are dropped.
    return std::vector<Choice>{{u"Верно"_qs, isTrue->correct}, {u"Неверно"_qs, isFalse->correct}};
}

// The first tag of the right form decides, even when its value is out of range; later ones are not
// looked at. An empty result means the file gives no usable time.
std::optional<qint32> takeSeconds(const MoodleQuestion &raw, QStringList &notes)
{
    // Nine digits at most keep the number inside qint32, so toInt cannot overflow: 999999999 is
    // below 2147483647. A tag with ten digits does not match and is passed over like any other
    // tag.
    static const QRegularExpression tag(u"^quorvex-seconds-(\\d{1,9})$"_qs,
                                        QRegularExpression::CaseInsensitiveOption);
    for (const QString &text : raw.tags) {
        const QRegularExpressionMatch match = tag.match(text.trimmed());
        if (!match.hasMatch())
            continue;
        const qint32 seconds = match.captured(1).toInt();
        if (seconds >= 1 && seconds <= MaxTime)
            return seconds;
        notes.append(QStringLiteral("Вопрос на строке %1: время %2 с вне пределов от 1 до %3, "
                                    "взято время по умолчанию")
                         .arg(raw.line)
                         .arg(seconds)
                         .arg(MaxTime));
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void takeMoodleQuestion(const MoodleQuestion &raw, QuestionCollector &collector,
                        MoodlePictures &pictures)
{
    const auto refuse = [&](const QString &reason) { collector.reject(raw.line, reason); };
    const bool trueFalse = raw.type == u"truefalse";
    if (!trueFalse && raw.type != u"multichoice" && raw.type != u"multichoiceset")
        return refuse(typeReason(raw.type));

    // A multichoiceset is always several-correct, whatever <single> says.
    const bool single = raw.single && raw.type == u"multichoice";
    // The small tolerance lets a rounded share such as 99.9995 still count as full credit.
    constexpr double FullCredit = 100.0 - 0.001;
    bool partialCredit = false;
    std::vector<Choice> choices;
    bool answerPictures = false;
    for (std::size_t k = 0; k < raw.answers.size(); ++k) {
        const MoodleAnswer &answer = raw.answers[k];
        bool number = false;
        const double fraction = answer.fraction.trimmed().toDouble(&number);
        if (!number || !std::isfinite(fraction))
            return refuse(
                QStringLiteral("доля ответа %1 «%2» — не число").arg(k + 1).arg(answer.fraction));
        answerPictures = answerPictures || answer.hasPictures;
        // With one answer to choose, a share of 50 is wrong; with several, any share above zero is
        // correct, so 50 counts and 0 or -50 does not. True/false questions go by the second rule,
        // because single is set for multichoice alone.
        choices.push_back({readable(answer.text).text.replace(u'\n', u' '),
                           single ? fraction >= FullCredit : fraction > 0});
        partialCredit = partialCredit || (single && fraction > 0 && fraction < FullCredit);
    }
    // Has to follow the loop, which works out the correct flags, and precede the check below,
    // which must see the pair that is really kept.
    if (trueFalse) {
        std::optional<std::vector<Choice>> both = trueFalseChoices(choices);
        if (!both)
            return refuse(u"в вопросе «Верно/Неверно» нет ответов true и false"_qs);
        choices = std::move(*both);
    }
    // The count of answers is the collector's rule; which share makes an answer correct is
    // Moodle's.
    if (std::none_of(choices.begin(), choices.end(), [](const Choice &c) { return c.correct; }))
        return refuse(single ? u"ни один ответ не верен: нет ответа с долей 100 %"_qs
                             : u"ни один ответ не верен: нет ответа с положительной долей"_qs);

    const HtmlText text = readable(raw.text);
    DraftQuestion draft;
    draft.line = raw.line;
    draft.keepOuterSpaces = true;
    draft.text = text.text;
    for (const Choice &choice : choices)
        draft.addAnswer(choice.text, choice.correct);
    // What is said about a question counts only once it is taken.
    QStringList notes;
    draft.picture = pictures.take(raw, text.imageSources, notes);
    draft.seconds = takeSeconds(raw, notes);
    if (!collector.take(draft))
        return;
    const QString where = QStringLiteral("Вопрос на строке %1: ").arg(raw.line);
    if (partialCredit && !trueFalse)
        notes.append(partialCreditNote(raw.line));
    if (answerPictures)
        notes.append(where + u"картинки в ответах не переносятся"_qs);
    for (const QString &note : notes)
        collector.note(note);
    if (raw.hasFeedback)
        collector.noteFeedbackDropped();
}
