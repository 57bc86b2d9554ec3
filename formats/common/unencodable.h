#pragma once

#include "model/question.h"

#include <QString>
#include <QStringList>

#include <array>

// Makes taken questions fit the test file's Windows-1251. Word puts typographic lookalikes into
// texts (a non-breaking hyphen, a minus sign, thin spaces); each is replaced by the character it
// looks like, with a note for each kind. A question still holding a character Windows-1251
// cannot hold is not taken: the reason names the character and its place.
class TestFileFit
{
public:
    static constexpr std::size_t LookalikeKinds = 5;

    // Replaces q's lookalikes; gives why q still cannot be kept, or an empty text.
    QString fit(TQuestion &q);
    // The question last fitted is taken: its replacements count in the notes.
    void keep();
    // One note per kind of lookalike replaced in the questions kept, with the number of places.
    QStringList notes() const;

private:
    bool replaceLookalikes(QString &text);

    std::array<qsizetype, LookalikeKinds> m_pending{};
    std::array<qsizetype, LookalikeKinds> m_replaced{};
};
