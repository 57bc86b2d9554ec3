#include "ui/Props/gradingmarks.h"

#include "check/headerrules.h"
#include "ui/common/intspinedit.h"

#include <QFrame>

namespace {

// A bound read as the lower bounds beside it are: a text that is no number counts as 0.
qint64 shownNumber(const IntSpinEdit *box)
{
    bool ok = false;
    const qint64 value = box->text().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

GradingMarks::GradingMarks(const std::array<IntSpinEdit *, 4> &bounds,
                           const std::array<QWidget *, 4> &rows, QObject *parent)
    : QObject(parent), m_bounds(bounds), m_rows(rows)
{
    // The frame is a widget of its own laid over the control: a style sheet on the control
    // itself would make the style draw its spin arrows as plain boxes.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto *frame = new QFrame(m_rows[i]->parentWidget());
        frame->setObjectName(m_rows[i]->objectName() + QStringLiteral("Mark"));
        frame->setGeometry(m_rows[i]->geometry().adjusted(-2, -2, 2, 2));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #d02020; }"));
        frame->hide();
        m_frames[i] = frame;
    }
    for (IntSpinEdit *box : m_bounds)
        connect(box, &IntSpinEdit::textChanged, this, &GradingMarks::update);
    update();
}

void GradingMarks::update()
{
    const auto bands = gradingBands(shownNumber(m_bounds[3]), shownNumber(m_bounds[0]),
                                    shownNumber(m_bounds[1]), shownNumber(m_bounds[2]));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        QWidget *row = m_rows[i];
        const bool fine = bands[i].state == GradingBand::State::Fine;
        row->setToolTip(fine ? QString() : bandMessage(bands[i]));
        m_frames[i]->setVisible(!fine);
        m_frames[i]->raise();
    }
}
