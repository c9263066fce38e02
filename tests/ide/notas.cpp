// A learner's program, as one is debugged in an IDE: a list of marks that
// grows by an insertion in the middle and shrinks by a removal, a stack of
// pages, and a long list and stack next to short ones.
#include "lista_de_double.hpp"
#include "pilha_de_int.hpp"

namespace {

// Each check of the list walks it: a long one is built in parts of 100,
// each moved in by transfereDe, in time linear in the list, since poeAtras
// alone would take quadratic time.
void acrescentaMuitas(ListaDeDouble& lista, PilhaDeInt& pilha, int quantas)
{
    for (int inicio = 0; inicio < quantas; inicio += 100) {
        ListaDeDouble parte;
        for (int k = inicio; k < inicio + 100 and k < quantas; ++k) {
            parte.poeAtras(k);
            pilha.poe(k);
        }
        lista.transfereDe(parte);
    }
}

} // namespace

int main()
{
    ListaDeDouble notas;
    notas.poeAtras(12.5);
    notas.poeAtras(14.0);
    notas.poeAtras(9.5);
    notas.poeAtras(17.0);
    PilhaDeInt paginas;
    paginas.poe(3);
    paginas.poe(7);

    ListaDeDouble::Iterador terceira = notas.inicio();
    ++terceira;
    ++terceira;
    ++terceira;
    notas.insereAntes(terceira, 11.0); // ide: insercao
    ListaDeDouble::Iterador primeira = notas.primeiro();
    notas.remove(primeira); // ide: remocao
    paginas.tiraItem();

    ListaDeDouble curta;
    PilhaDeInt pilha_curta;
    acrescentaMuitas(curta, pilha_curta, 300);
    ListaDeDouble longa;
    PilhaDeInt pilha_longa;
    acrescentaMuitas(longa, pilha_longa, 100000);
    bool const certo = notas.comprimento() == 4 and paginas.altura() == 1;
    return certo ? 0 : 1; // ide: fim
}
