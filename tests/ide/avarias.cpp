// A learner's program as an IDE is asked about it when things go wrong: a
// list stopped at before its construction, one damaged and mended in the
// debugger, an empty one whose front is watched, and a long one whose
// length is watched twice at every step.
#include "lista_de_double.hpp"

int main()
{
    ListaDeDouble vazia; // avarias: antes
    ListaDeDouble notas;
    notas.poeAtras(12.5);
    notas.poeAtras(14.0);
    notas.poeAtras(9.5);

    // Built in parts of 100, each moved in by transfereDe: poeAtras alone
    // checks the whole list at every call.
    ListaDeDouble longa;
    for (int inicio = 0; inicio < 100000; inicio += 100) {
        ListaDeDouble parte;
        for (int k = inicio; k < inicio + 100; ++k)
            parte.poeAtras(k);
        longa.transfereDe(parte);
    }

    int soma = 0; // avarias: danos
    for (int k = 0; k != 4; ++k)
        soma += notas.comprimento();
    bool const certo =
        soma == 12 and vazia.estaVazia() and longa.comprimento() == 100000;
    return certo ? 0 : 1;
}
