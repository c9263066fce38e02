// A consumer's C++20 unit that uses every member of vista(lista)'s view and
// iterator, some std::ranges algorithms and views on it, compiled by the
// tests under the strictest warnings of g++ and clang++ with -Werror: the
// header must add no warning to a consumer's build.  Run, it checks what it
// used and returns 0.
#include "lista_de_double_vista.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

namespace {

int falhas = 0;

void confere(bool const condicao)
{
    if (not condicao)
        ++falhas;
}

void usaAVista()
{
    ListaDeDouble lista;
    for (double const x : {3.0, 1.0, 2.0})
        lista.poeAtras(x);
    ListaDeDouble const& constante = lista;

    VistaDeListaDeDouble<ListaDeDouble> const v = vista(lista);
    VistaDeListaDeDouble<ListaDeDouble const> const c = vista(constante);
    confere(v.size() == 3 and c.size() == 3);
    confere(not v.empty() and static_cast<bool>(c));
    confere(v.front() == 3.0 and c.back() == 2.0);

    VistaDeListaDeDouble<ListaDeDouble>::Iterador i = v.begin();
    VistaDeListaDeDouble<ListaDeDouble>::Iterador nenhum;
    VistaDeListaDeDouble<ListaDeDouble>::Iterador const outro_nenhum{};
    confere(nenhum == outro_nenhum);
    nenhum = i;
    confere(nenhum == i and not(nenhum != i));
    *i = 4.0;
    ++i;
    i++;
    --i;
    i--;
    confere(i.base() == lista.primeiro() and *i == 4.0);
    auto j = c.end();
    --j;
    confere(*j == 2.0 and j.base() == constante.ultimo());

    std::ranges::reverse(v);
    confere(*std::ranges::min_element(c) == 1.0);
    confere(std::ranges::count(c, 4.0) == 1);
    confere(std::ranges::distance(c) == 3);
    std::vector<double> dobros;
    std::ranges::copy(c | std::views::reverse | std::views::drop(1) |
                          std::views::transform([](double x) { return 2 * x; }),
                      std::back_inserter(dobros));
    confere(dobros == std::vector<double>{2.0, 4.0});
    for (double& x : v | std::views::filter([](double x) { return x > 1.5; }) |
                         std::views::take(1))
        x = 0.0;
    confere(lista.frente() == 0.0);
    lista.remove(std::ranges::find(v, 1.0).base());
    confere(lista.comprimento() == 2);
}

} // namespace

int main()
{
    usaAVista();
    return falhas == 0 ? 0 : 1;
}
