/*
 * Carries the checker's findings over to the question list. A change to one question is
 * re-checked, and each question the checker reports back gets its icon and texts set afresh. The
 * test and the list are held by reference and must outlive this object.
 */
#include "ui/Question/problemmarks.h"

#include "check/picturefiles.h"
#include "ui/Question/problemicons.h"

#include <QListWidget>

ProblemMarks::ProblemMarks(const TTest &test, QListWidget &list)
    : m_checker(test, picturesBeside(test)), m_list(list), m_errorIcon(errorMarkIcon()),
      m_warningIcon(warningMarkIcon())
{
}

void ProblemMarks::questionChanged(qint32 n)
{
    for (const qint32 changed : m_checker.recheck(n))
        mark(changed);
}

void ProblemMarks::mark(qint32 n)
{
    // Questions count from 1 and rows from 0. A question without an entry yet is skipped.
    QListWidgetItem *entry = m_list.item(n - 1);
    if (!entry)
        return;
    const std::vector<Problem> problems = m_checker.problemsOf(n);
    QStringList lines;
    for (const Problem &problem : problems)
        lines.append(problem.text);
    const QString described = lines.join(u'\n');
    // Problems come errors first, so the first one tells which icon the entry gets.
    const QIcon icon = problems.empty()                                 ? QIcon()
                       : problems.front().severity() == Severity::Error ? m_errorIcon
                                                                        : m_warningIcon;
    // With no problems the icon and the text are empty, which wipes an earlier mark.
    entry->setIcon(icon);
    entry->setToolTip(described);
    entry->setData(Qt::AccessibleDescriptionRole, described);
}
