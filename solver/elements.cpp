#include "solver/elements.hpp"

namespace szamsor {

// DoublingTable::fill is defined in the header, where the searches inline it.

} // namespace szamsor
