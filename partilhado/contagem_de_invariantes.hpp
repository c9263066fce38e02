// Forced into every unit of an instrumented build of the list: counts the
// evaluations of the list's invariant, and the links each one visits (the
// items and both sentinels: it is expanded inside the invariant, where the
// list's count is in scope), so that tests can hold the list to its cost
// model.
#ifndef CONTAGEM_DE_INVARIANTES_HPP
#define CONTAGEM_DE_INVARIANTES_HPP

namespace contagem {
inline long avaliacoes_do_invariante = 0;
inline long elos_visitados = 0;
} // namespace contagem

#define LISTA_DE_DOUBLE_AO_AVALIAR_INVARIANTE()                                \
    (++contagem::avaliacoes_do_invariante,                                     \
     contagem::elos_visitados += numero_de_itens + 2)

#endif
