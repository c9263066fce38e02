#include <algorithm>
#include <iostream>
#include <iterator>
#include <ranges>
#include <vector>

#include "lista_de_double_vista.hpp"

bool passa(double const nota)
{
    return nota >= 9.5;
}

// A list through std::ranges and std::views, as a std::list would go; each
// step is still the list's own, checked.
int main()
{
    ListaDeDouble notas;
    for (double const nota : {12.5, 9.0, 17.0, 8.5, 14.0})
        notas.poeAtras(nota);

    std::cout << std::ranges::count_if(vista(notas), passa) << " pass\n";

    // Views compose on it, and are walked only when read.
    std::cout << "from the back:";
    for (double const nota : vista(notas) | std::views::reverse |
                                 std::views::filter(passa) |
                                 std::views::take(2))
        std::cout << ' ' << nota;
    std::cout << '\n';

    // The algorithms write through it, and give positions of the list.
    std::ranges::replace_if(
        vista(notas), [](double const nota) { return not passa(nota); }, 9.5);
    auto const dezassete = std::ranges::find(vista(notas), 17.0);
    notas.insereAntes(dezassete.base(), 16.0);
    std::cout << notas << '\n';

    // std::ranges::sort(vista(notas)) does not compile: it needs random
    // access.  Sort a copy, and copy it back.
    std::vector<double> ordenadas;
    std::ranges::copy(vista(notas), std::back_inserter(ordenadas));
    std::ranges::sort(ordenadas);
    std::ranges::copy(ordenadas, vista(notas).begin());
    std::cout << notas << '\n';
}
