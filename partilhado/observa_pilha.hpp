// Observing a PilhaDeInt's capacity, which its interface does not show,
// through the sizes of the arrays it allocates.
#ifndef OBSERVA_PILHA_HPP
#define OBSERVA_PILHA_HPP

#include <cstddef>
#include <vector>

#include "memoria_controlada.hpp"

// The capacities (in doubles) of the arrays allocated since the last call,
// oldest first; forgets them.
inline std::vector<int> capacidadesAlocadas()
{
    std::vector<int> capacidades;
    for (std::size_t const bytes : memoria::arrays())
        capacidades.push_back(static_cast<int>(bytes / sizeof(double)));
    memoria::esqueceArrays();
    return capacidades;
}

#endif
