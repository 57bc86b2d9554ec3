#pragma once

#include <QString>

#include <vector>

// A QR code's modules, dark or light, row by row; without its quiet zone.
class QrSymbol
{
public:
    // Encodes text (as UTF-8, error correction level M). Throws AppError when it cannot.
    explicit QrSymbol(const QString &text);

    int size() const { return m_size; }
    bool isDark(int x, int y) const { return m_dark[std::size_t(y * m_size + x)]; }

private:
    int m_size = 0;
    std::vector<bool> m_dark;
};
