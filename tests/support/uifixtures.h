#pragma once

#include "tests/support/testfiles.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

// A push button's caption with a few pixels either side, or a tick box's whole content.
inline bool captionFits(const QAbstractButton *button)
{
    if (qobject_cast<const QPushButton *>(button))
        return button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width();
    return button->sizeHint().width() <= button->width();
}

template <typename Widget> Widget *control(const QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Replaces the text of a focused line edit as typing would, key by key.
inline void typeInto(QWidget *widget, const QString &text)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    // Key by key with the character as the event's text: QTest::keyClicks knows only ASCII.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
