#pragma once

#include <QByteArray>
#include <QString>

// The test file is positional: line k of the header is field k, whatever its key says.
namespace Layout {

inline constexpr char PlainMark[] = "[test]";
inline constexpr char LineEnd[] = "\r\n";
inline constexpr QLatin1String FileLineBreak("|||");
inline constexpr int FirstQuestionLine = 14;
inline constexpr int QuestionKeyLines = 7; // section header, six keys; answer lines follow

enum HeaderLine {
    Name = 1,
    Disc,
    Pass,
    Desc,
    ByOrder,
    QCount,
    Max2,
    Max3,
    Max4,
    Res2,
    Res3,
    Res4,
    Res5,
};

// Offsets from a question's section header.
enum QuestionLine {
    Index = 1,
    ACount,
    ARight,
    Time,
    Image,
    QText, // answer k follows at QText + k
};

} // namespace Layout
