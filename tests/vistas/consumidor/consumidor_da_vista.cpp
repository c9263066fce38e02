// Another project's program that takes a list through vista(lista):
//
//   consumidor_da_vista              prints the items that pass, back to
//                                    front, and their count;
//   consumidor_da_vista --passo-a-mais
//                                    steps one past the end: the list's own
//                                    check stops the program, NDEBUG or not.
#include "lista_de_double_vista.hpp"

#include <algorithm>
#include <iostream>
#include <ranges>
#include <string>

int main(int argc, char* argv[])
{
    ListaDeDouble lista;
    for (double const x : {1.5, -2.0, 4.0, 0.5})
        lista.poeAtras(x);

    if (argc == 2 and std::string(argv[1]) == "--passo-a-mais") {
        // Stopped by `*this != lista_associada->fim()'.
        auto const depois = std::ranges::next(vista(lista).begin(), 5);
        std::cout << *depois << '\n';
        return 0;
    }

    auto const passa = [](double const x) { return x > 1.0; };
    for (double const x :
         vista(lista) | std::views::reverse | std::views::filter(passa))
        std::cout << x << ' ';
    std::cout << std::ranges::count_if(vista(lista), passa) << '\n';
}
