#include "paper/shuffle.h"

#include <utility>

Shuffler::Shuffler(quint64 shuffleNumber) : m_engine(shuffleNumber)
{
}

quint64 Shuffler::below(quint64 bound)
{
    // Draws above the last whole multiple of bound are thrown away, so no remainder is favoured.
    const quint64 limit = std::mt19937_64::max() - std::mt19937_64::max() % bound;
    quint64 draw = m_engine();
    while (draw >= limit)
        draw = m_engine();
    return draw % bound;
}

void Shuffler::shuffle(std::vector<int> &items)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[below(i)]);
}
