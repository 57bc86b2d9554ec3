#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

inline QString testDataPath(const QString &name)
{
    return QStringLiteral(QUORVEX_TEST_DATA "/") + name;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
