// One call of a standard algorithm on the list's iterators, chosen by a
// macro: the tests compile it to show which algorithms refuse iterators that
// have no default constructor, and, with ALGORITMO_ACEITE, that the same unit
// compiles with an algorithm that takes them.
#include "lista_de_double.hpp"

#include <algorithm>

void usa(ListaDeDouble& lista);

void usa(ListaDeDouble& lista)
{
#if defined(ALGORITMO_MINMAX_ELEMENT)
    (void)std::minmax_element(begin(lista), end(lista));
#elif defined(ALGORITMO_INPLACE_MERGE)
    std::inplace_merge(begin(lista), begin(lista), end(lista));
#elif defined(ALGORITMO_REVERSE) || defined(ALGORITMO_ACEITE)
    std::reverse(begin(lista), end(lista));
#else
#error "name the algorithm: ALGORITMO_..."
#endif
}
