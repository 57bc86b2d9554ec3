#pragma once

#include <QtGlobal>

#include <random>
#include <vector>

// Shuffles that come out the same from every standard library: the engine's sequence is fixed by
// the language, while std::shuffle and std::uniform_int_distribution are not.
class Shuffler
{
public:
    explicit Shuffler(quint64 shuffleNumber);

    // A number from 0 to bound - 1, every one equally likely; bound must be positive.
    quint64 below(quint64 bound);
    void shuffle(std::vector<int> &items);

private:
    std::mt19937_64 m_engine;
};
