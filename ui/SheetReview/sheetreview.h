#pragma once

#include "scan/sheetbatch.h"

#include <QWidget>

#include <functional>

class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SheetPageView;

// What the review works on: the test the sheets were printed from, as its file holds it, and
// what reading the scans gave.
struct SheetReviewInput
{
    TTest test;
    QString testPath;
    QByteArray testBytes;
    SheetBatch batch;
    ClassList classList;
};

// Opens the results window on the folder the attempts were written to.
using ShowResults = std::function<void(const QString &folder)>;

// The scanned sheets before they become attempts: each page with its boxes over it, the pages
// that need a person first; a click changes a box, the student is typed or taken from the class
// list. "Сохранить результаты" writes every sheet nothing is left to settle on into the test's
// results folder; the rest stay for review.
class SheetReview : public QWidget
{
    Q_OBJECT

public:
    SheetReview(SheetReviewInput input, Prompts &prompts, ShowResults showResults,
                QWidget *parent = nullptr);

    // The sheets still to be written, in the order the review lists their pages.
    const std::vector<StudentSheet> &sheets() const { return m_input.batch.sheets; }
    void showPage(int row);
    void saveResults();

protected:
    // Asks before a person's corrections on sheets not yet written are lost.
    void closeEvent(QCloseEvent *event) override;

private:
    struct Listed
    {
        std::size_t sheet;
        std::size_t page;
    };

    void build();
    void listPages();
    void refreshCurrent();
    void boxChanged();
    void takeStudentFrom(int classListRow);
    void editStudent();
    StudentSheet *currentSheet();
    QString pageTitle(const Listed &listed) const;

    SheetReviewInput m_input;
    Prompts &m_prompts;
    ShowResults m_showResults;
    std::vector<Listed> m_listed;
    int m_current = -1;
    bool m_corrected = false; // a box or a name changed by hand

    QListWidget *lbPages = nullptr;
    QListWidget *lbProblems = nullptr;
    SheetPageView *pvPage = nullptr;
    QLineEdit *edSurname = nullptr;
    QLineEdit *edName = nullptr;
    QLineEdit *edClass = nullptr;
    // What the student wrote on the page, beside the field it goes into.
    QLabel *lblWrittenSurname = nullptr;
    QLabel *lblWrittenName = nullptr;
    QLabel *lblWrittenClass = nullptr;
    QComboBox *cbClassList = nullptr;
    QLabel *lblReasons = nullptr;
    QPushButton *sbSave = nullptr;
};
