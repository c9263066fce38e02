// One use of vista(lista), chosen by a macro VISTA_<name>: the tests compile
// it to show what the view refuses at compile time (the algorithms and
// members that need random access, a view of a temporary list, the list
// itself as a range) and what it takes; and that the header refuses a
// C++17 unit, or a standard library without std::ranges, with its own
// message.  Only compiled, never run.
#include "lista_de_double_vista.hpp"

// The header alone, where it is to be refused.
#if !defined(VISTA_incluida)

#include <algorithm>
#include <ranges>
#include <utility>

void usa(ListaDeDouble& lista);

void usa(ListaDeDouble& lista)
{
    (void)lista;
#if defined(VISTA_reverse)
    std::ranges::reverse(vista(lista) | std::views::reverse);
#elif defined(VISTA_sort)
    std::ranges::sort(vista(lista));
#elif defined(VISTA_stable_sort)
    std::ranges::stable_sort(vista(lista));
#elif defined(VISTA_nth_element)
    std::ranges::nth_element(vista(lista), vista(lista).begin());
#elif defined(VISTA_make_heap)
    std::ranges::make_heap(vista(lista));
#elif defined(VISTA_indice)
    (void)vista(lista)[0];
#elif defined(VISTA_mais)
    (void)(vista(lista).begin() + 1);
#elif defined(VISTA_temporaria)
    (void)vista(ListaDeDouble());
#elif defined(VISTA_construida_temporaria)
    (void)VistaDeListaDeDouble<ListaDeDouble const>(ListaDeDouble());
#elif defined(VISTA_lista)
    (void)std::ranges::find(lista, 1.0);
#elif defined(VISTA_constante)
    std::ranges::fill(vista(std::as_const(lista)), 0.0);
#else
#error "no case for this use: add VISTA_<name> here"
#endif
}

#endif
