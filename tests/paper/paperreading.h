#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A printed paper test read back from its text, as a teacher would check it by eye.
struct ReadQuestion
{
    int position = 0; // the number printed before the question
    int number = 0;   // the test's question, from its text "Вопрос n"
    // Printed letter to the answer's text "Ответ n.k" as (n, k).
    QMap<QString, std::pair<int, int>> answers;
    QStringList letters; // the letters in printed order
};

struct ReadPaper
{
    std::vector<std::vector<ReadQuestion>> variants; // in printed order
    std::vector<std::vector<QStringList>> keys;      // per variant, per position: the letters
};

// Reads the pages of a printed paper test.
ReadPaper readPaper(const QStringList &pages);
