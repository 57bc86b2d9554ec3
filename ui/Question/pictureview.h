#pragma once

#include <QImage>
#include <QWidget>

// Shows one picture scaled to the largest size that fits, proportions kept, from the top-left
// corner. The picture stays in memory until it is replaced or emptied.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    explicit PictureView(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }
    void setPicture(const QImage &picture);
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QImage m_shown; // the picture at the size it is drawn, so a large one is scaled once
};
