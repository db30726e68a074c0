#include "solver/elements.hpp"

namespace szamsor {

void DoublingTable::fill(Int k)
{
    T0 = 2 * k + 2;
    T1 = 2 * T0 + 3;
    T2 = 2 * T1 + 4;
    T3 = 2 * T2 + 5;
    T4 = 2 * T3 + 6;
}

} // namespace szamsor
