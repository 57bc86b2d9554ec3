/*
 * Keeps the full picture and a scaled copy, which painting renews when the widget's size calls for
 * another one.
 */
#include "ui/Question/pictureview.h"

#include <QPainter>

PictureView::PictureView(QWidget *parent) : QWidget(parent)
{
}

void PictureView::setPicture(const QImage &picture)
{
    m_picture = picture;
    // Without this a new picture of the same proportions would fit the same size, and paintEvent
    // would go on drawing the old copy.
    m_shown = QImage();
    update();
}

void PictureView::clear()
{
    setPicture({});
}

void PictureView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    if (m_shown.size() != fitted)
        m_shown = m_picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_shown);
}
