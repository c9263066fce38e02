// Forced into every unit of an instrumented build of the list: counts the
// evaluations of the list's invariant, so that tests can hold the list to
// its cost model.
#ifndef CONTAGEM_DE_INVARIANTES_HPP
#define CONTAGEM_DE_INVARIANTES_HPP

namespace contagem {
inline long avaliacoes_do_invariante = 0;
}

#define LISTA_DE_DOUBLE_AO_AVALIAR_INVARIANTE()                                \
    (++contagem::avaliacoes_do_invariante)

#endif
