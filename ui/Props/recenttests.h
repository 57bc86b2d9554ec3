#pragma once

#include <QStringList>

class QSettings;

// The tests last opened or saved, newest first, kept in the program's settings across runs.
class RecentTests
{
public:
    static constexpr int Kept = 8;

    explicit RecentTests(QSettings &settings) : m_settings(settings) {}

    QStringList paths() const;
    void add(const QString &path);

private:
    QSettings &m_settings;
};
