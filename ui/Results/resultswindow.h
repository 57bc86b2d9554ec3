#pragma once

#include "results/classanalysis.h"
#include "results/resultsfolders.h"
#include "results/resultstable.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class Prompts;
class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QTabWidget;

// Opens test at question in the authoring program; tests answer it without starting one.
using OpenInAuthoring = std::function<void(const QString &test, qint32 question)>;
void startAuthoring(const QString &test, qint32 question);
// The authoring program's command line that opens test with the editor on question.
QStringList authoringArguments(const QString &test, qint32 question);

// "Результаты…": a class's grades and the analysis of every question, from the attempt files
// of a folder. One version of one test is shown at a time; nothing is written into the folder.
class ResultsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ResultsWindow(Prompts &prompts, QWidget *parent = nullptr,
                           OpenInAuthoring openInAuthoring = startAuthoring);

    // Reads the folders and shows the first group; the refused files are listed on their tab.
    void openFolders(const QStringList &folders);
    // Shows what reading some folders gave, as openFolders does once they are read.
    void showResults(ResultsFolders read);
    void showGroup(int index);
    void setAttemptChoice(AttemptChoice choice);
    // As a double click on the student's row: the counted attempt, question by question.
    void openStudent(int row);
    // As a double click on the question's row: a flagged question opens in the authoring
    // program, and any question's answers go to the chart.
    void openQuestion(int row);
    void chartAnswersOf(qint32 question);

    const ResultsFolders &read() const { return m_read; }
    const ClassAnalysis &analysis() const { return m_analysis; }

private:
    void build();
    void chooseFolder();
    void saveResults();
    void refresh();
    void fillTable(QTableView *view, ResultsTable table);
    const ResultsGroup *group() const;

    Prompts &m_prompts;
    OpenInAuthoring m_openInAuthoring;
    ResultsFolders m_read;
    ClassAnalysis m_analysis;
    int m_group = -1;
    AttemptChoice m_choice = AttemptChoice::Best;

    QLabel *lblTest = nullptr;
    QComboBox *cbGroup = nullptr;
    QComboBox *cbAttempt = nullptr;
    QPushButton *sbOpenFolder = nullptr;
    QPushButton *sbSave = nullptr;
    QTabWidget *tabs = nullptr;
    QTableView *tvSummary = nullptr;
    QTableView *tvStudents = nullptr;
    QTableView *tvQuestions = nullptr;
    QTableView *tvResponses = nullptr;
    QTableView *tvUnfinished = nullptr;
    QListWidget *lbRefused = nullptr;
    QChartView *chGrades = nullptr;
    QChartView *chQuestions = nullptr;
    QChartView *chAnswers = nullptr;
};
