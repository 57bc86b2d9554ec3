#pragma once

#include <QObject>

#include <functional>

class QWidget;

// A test file dropped anywhere on a window opens it, on an edit field too, whose own drop would
// put the file's address into the field as text. Text dragged between fields goes in as before.
class TestFileDrops : public QObject
{
public:
    // mayOpen: whether a test may be opened now; a file dropped then is refused, not typed in.
    TestFileDrops(QWidget &window, std::function<bool()> mayOpen,
                  std::function<void(const QString &path)> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> m_mayOpen;
    std::function<void(const QString &path)> m_open;
};
