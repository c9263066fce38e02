// Reading a whole ListaDeDouble through its public interface.
#ifndef OBSERVA_LISTA_HPP
#define OBSERVA_LISTA_HPP

#include <vector>

#include "lista_de_double.hpp"

// The items front to back, walking with ++ from primeiro() to fim().
inline std::vector<double> itensDe(ListaDeDouble const& lista)
{
    std::vector<double> itens;
    for (auto i = lista.primeiro(); i != lista.fim(); ++i)
        itens.push_back(*i);
    return itens;
}

// The items back to front, walking with -- from ultimo() to inicio().
inline std::vector<double> itensAoContrarioDe(ListaDeDouble const& lista)
{
    std::vector<double> itens;
    for (auto i = lista.ultimo(); i != lista.inicio(); --i)
        itens.push_back(*i);
    return itens;
}

// The addresses of the items, front to back: they name the links, so they
// show whether an operation kept, moved or replaced them.
inline std::vector<double const*> elosDe(ListaDeDouble const& lista)
{
    std::vector<double const*> elos;
    for (auto i = lista.primeiro(); i != lista.fim(); ++i)
        elos.push_back(&*i);
    return elos;
}

inline ListaDeDouble listaCom(std::vector<double> const& itens)
{
    ListaDeDouble lista;
    for (double const item : itens)
        lista.poeAtras(item);
    return lista;
}

#endif
