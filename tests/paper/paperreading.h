#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A printed paper test read back from its text (pdftotext -layout), as a teacher would check it
// by eye.
struct ReadQuestion
{
    int position = 0; // the number printed before the question
    int number = 0;   // the test's question, from its text "Вопрос n"
    // Printed letter to the answer's text "Ответ n.k" as (n, k).
    QMap<QString, std::pair<int, int>> answers;
    QStringList letters; // the letters in printed order
    int page = 0;        // the page its text is on, from 1 through the whole document
    std::vector<int> answerPages;
};

// What the running line (or a sheet's caption) of a page says.
struct ReadPage
{
    int variant = 0; // 0 on the key's pages and on a page that names no part
    bool key = false;
    bool sheet = false; // a machine-read answer sheet
    int page = 0;       // "стр. K из M"
    int pages = 0;
};

struct ReadPaper
{
    std::vector<std::vector<ReadQuestion>> variants; // in printed order
    std::vector<std::vector<QStringList>> keys;      // per variant, per position: the letters
    std::vector<ReadPage> pages;
};

// Reads the pages of a printed paper test.
ReadPaper readPaper(const QStringList &pages);
