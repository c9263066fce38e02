// Inline definitions of ListaDeDouble and its iterators.  Included at the end
// of lista_de_double.hpp; every check here reports this file.
#ifndef LISTA_DE_DOUBLE_IMPL_HPP
#define LISTA_DE_DOUBLE_IMPL_HPP

#include <utility>

// The checks below are part of the class, on whatever NDEBUG says: every
// unit sees the same checked definitions.  The includer's NDEBUG, value and
// all, comes back at the end of this file, and <cassert> is read again there
// so that the includer's own assert follows it.
#pragma push_macro("NDEBUG")
#undef NDEBUG
#include <cassert>

// Elo

inline ListaDeDouble::Elo::Elo(Elo* const elo_anterior, Elo* const elo_seguinte,
                               double const& novo_item)
    : item(novo_item), anterior(elo_anterior), seguinte(elo_seguinte)
{
}

// ListaDeDouble: construction and destruction

inline ListaDeDouble::ListaDeDouble()
    : numero_de_itens(0), elo_inicial(new Elo(nullptr, nullptr, 0.0)),
      elo_final(nullptr)
{
    try {
        elo_final = new Elo(elo_inicial, nullptr, 0.0);
    } catch (...) {
        // No list results: give back the initial sentinel, same failure on.
        delete elo_inicial;
        throw;
    }
    // The initial sentinel was built with a null seguinte because the final one did not exist yet.
    // This store closes the empty chain and has to precede the check below, which follows
    // elo_inicial->seguinte.
    elo_inicial->seguinte = elo_final;

    assert(cumpreInvariante());
}

inline ListaDeDouble::~ListaDeDouble()
{
    assert(cumpreInvariante());

    // The items go first, while both sentinels still bound the chain. The sentinels are never
    // counted in numero_de_itens, so they are freed separately here.
    esvazia();
    delete elo_inicial;
    delete elo_final;
}

// ListaDeDouble: whole-list operations

inline ListaDeDouble& ListaDeDouble::operator=(ListaDeDouble copia_de_modelo)
{
    assert(cumpreInvariante());
    assert(copia_de_modelo.cumpreInvariante());

    // The parameter was built before the body began, so an allocation that fails while copying
    // leaves this list as it was. After the swap the old links belong to copia_de_modelo and are
    // freed with it, which also makes assigning a list to itself work.
    trocaCom(copia_de_modelo);

    assert(cumpreInvariante());
    assert(copia_de_modelo.cumpreInvariante());

    return *this;
}

// Splices the source's whole chain in before elo_final by redirecting links: nothing is allocated
// or copied, and the items keep their addresses. With 1, 2 here and 3, 4 in the source, this list
// ends as 1, 2, 3, 4 and the source as an empty list that still has its two sentinels. Iterators
// on the moved items go on naming lista_fonte, so the editing methods of this list refuse them.
inline void ListaDeDouble::transfereDe(ListaDeDouble& lista_fonte)
{
    assert(cumpreInvariante());
    assert(lista_fonte.cumpreInvariante());

    // The identity test comes first: a list transferring from itself never
    // asks whether it is empty.
    if (&lista_fonte != this and not lista_fonte.estaVazia()) {
        // Each step reads only links that the earlier steps left alone.
        elo_final->anterior->seguinte = lista_fonte.elo_inicial->seguinte;
        lista_fonte.elo_inicial->seguinte->anterior = elo_final->anterior;
        lista_fonte.elo_final->anterior->seguinte = elo_final;
        // Has to follow the first two steps, which need elo_final->anterior to be still the old
        // last link of this list.
        elo_final->anterior = lista_fonte.elo_final->anterior;
        // Only now may the source's sentinels be joined to each other: until here they were the
        // only way to reach its first and last items.
        lista_fonte.elo_inicial->seguinte = lista_fonte.elo_final;
        lista_fonte.elo_final->anterior = lista_fonte.elo_inicial;
        numero_de_itens += lista_fonte.numero_de_itens;
        lista_fonte.numero_de_itens = 0;
    }

    assert(cumpreInvariante());
    assert(lista_fonte.cumpreInvariante());
}

// Exchanges the sentinels and the counts, so no item moves and nothing is allocated. An iterator
// stores the address of the list object, so after the swap it names its old list while its link
// belongs to the other one.
inline void ListaDeDouble::trocaCom(ListaDeDouble& outra_lista)
{
    assert(cumpreInvariante());
    assert(outra_lista.cumpreInvariante());

    std::swap(elo_inicial, outra_lista.elo_inicial);
    std::swap(elo_final, outra_lista.elo_final);
    std::swap(numero_de_itens, outra_lista.numero_de_itens);

    assert(cumpreInvariante());
    assert(outra_lista.cumpreInvariante());
}

inline ListaDeDouble& ListaDeDouble::operator+=(ListaDeDouble lista_fonte)
{
    assert(cumpreInvariante());
    assert(lista_fonte.cumpreInvariante());

    // The parameter is a separate object, so the caller's list keeps its items and l += l doubles
    // l: 1, 2 becomes 1, 2, 1, 2. Calling transfereDe with the list itself would change nothing.
    transfereDe(lista_fonte);

    assert(cumpreInvariante());

    return *this;
}

// ListaDeDouble: queries

inline double const& ListaDeDouble::frente() const
{
    assert(cumpreInvariante());
    // In an empty list elo_inicial->seguinte is elo_final, so without this check the caller would
    // get a reference to the 0.0 held by a sentinel.
    assert(not estaVazia());

    return elo_inicial->seguinte->item;
}

inline double const& ListaDeDouble::tras() const
{
    assert(cumpreInvariante());
    assert(not estaVazia());

    return elo_final->anterior->item;
}

inline int ListaDeDouble::comprimento() const
{
    assert(cumpreInvariante());

    return numero_de_itens;
}

// Walks the list twice, once for its own check and once inside comprimento(). A caller such as
// frente() therefore costs three evaluations of the invariant; with 10 items that is 3 * 12 = 36
// links in the instrumented count.
inline bool ListaDeDouble::estaVazia() const
{
    assert(cumpreInvariante());

    return comprimento() == 0;
}

inline double& ListaDeDouble::frente()
{
    assert(cumpreInvariante());
    assert(not estaVazia());

    return elo_inicial->seguinte->item;
}

inline double& ListaDeDouble::tras()
{
    assert(cumpreInvariante());
    assert(not estaVazia());

    return elo_final->anterior->item;
}

// ListaDeDouble: positions

inline ListaDeDouble::IteradorConstante ListaDeDouble::primeiro() const
{
    assert(cumpreInvariante());

    return IteradorConstante(*this);
}

inline ListaDeDouble::IteradorConstante ListaDeDouble::ultimo() const
{
    assert(cumpreInvariante());

    // In an empty list elo_final->anterior is elo_inicial, so ultimo() equals inicio() and a
    // backward loop ends before its first step. In the same way primeiro() equals fim().
    return {*this, elo_final->anterior};
}

inline ListaDeDouble::IteradorConstante ListaDeDouble::inicio() const
{
    assert(cumpreInvariante());

    // The position before the first item: it sits on a sentinel, so it can be compared and
    // advanced but not dereferenced.
    return {*this, elo_inicial};
}

inline ListaDeDouble::IteradorConstante ListaDeDouble::fim() const
{
    assert(cumpreInvariante());

    return {*this, elo_final};
}

inline ListaDeDouble::Iterador ListaDeDouble::primeiro()
{
    assert(cumpreInvariante());

    return Iterador(*this);
}

inline ListaDeDouble::Iterador ListaDeDouble::ultimo()
{
    assert(cumpreInvariante());

    return {*this, elo_final->anterior};
}

inline ListaDeDouble::Iterador ListaDeDouble::inicio()
{
    assert(cumpreInvariante());

    return {*this, elo_inicial};
}

inline ListaDeDouble::Iterador ListaDeDouble::fim()
{
    assert(cumpreInvariante());

    return {*this, elo_final};
}

// ListaDeDouble: end operations

inline void ListaDeDouble::poeNaFrente(double const& novo_item)
{
    assert(cumpreInvariante());

    // The sentinels spare a case for the empty list: there elo_inicial->seguinte is elo_final, and
    // the new link goes between the two.
    poe(elo_inicial, elo_inicial->seguinte, novo_item);

    assert(cumpreInvariante());
}

inline void ListaDeDouble::poeAtras(double const& novo_item)
{
    assert(cumpreInvariante());

    poe(elo_final->anterior, elo_final, novo_item);

    assert(cumpreInvariante());
}

inline void ListaDeDouble::tiraDaFrente()
{
    assert(cumpreInvariante());
    // Without an item, elo_inicial->seguinte is the final sentinel, and tira would free it.
    assert(not estaVazia());

    tira(elo_inicial->seguinte);

    assert(cumpreInvariante());
}

inline void ListaDeDouble::tiraDeTras()
{
    assert(cumpreInvariante());
    assert(not estaVazia());

    tira(elo_final->anterior);

    assert(cumpreInvariante());
}

// ListaDeDouble: editing at positions

inline void ListaDeDouble::insereAntes(Iterador const& iterador,
                                       double const& novo_item)
{
    assert(cumpreInvariante());
    assert(this == iterador.lista());
    // Nothing can go before the initial sentinel, whose anterior is null. fim() is accepted and
    // makes this an append. The iterator stays on its item: with 1, 3 and the iterator on 3,
    // inserting 2 gives 1, 2, 3 with the iterator still on 3.
    assert(iterador != inicio());

    poe(iterador.elo()->anterior, iterador.elo(), novo_item);

    assert(cumpreInvariante());
}

inline void ListaDeDouble::insereAntes(IteradorConstante const& iterador,
                                       double const& novo_item)
{
    assert(cumpreInvariante());
    assert(this == iterador.lista());
    assert(iterador != inicio());

    // A constant iterator only forbids writing through it. The right to edit comes from this
    // method being non-const, and elo() hands over a mutable link.
    poe(iterador.elo()->anterior, iterador.elo(), novo_item);

    assert(cumpreInvariante());
}

// Leaves the iterator on the item after the removed one, or on fim() if that was the last:
// removing 2 from 1, 2, 3 leaves it on 3. A removal loop must therefore not advance again after a
// removal. Other iterators on the removed link become unusable.
inline void ListaDeDouble::remove(Iterador& iterador)
{
    assert(cumpreInvariante());
    assert(this == iterador.lista());
    assert(iterador != inicio());
    assert(iterador != fim());

    // Step while the link is still in the chain, then free it.
    Elo* const elo_a_remover = iterador.elo();
    ++iterador;
    tira(elo_a_remover);

    assert(cumpreInvariante());
}

inline void ListaDeDouble::remove(IteradorConstante& iterador)
{
    assert(cumpreInvariante());
    assert(this == iterador.lista());
    assert(iterador != inicio());
    assert(iterador != fim());

    // Step while the link is still in the chain, then free it.
    Elo* const elo_a_tirar = iterador.elo();
    ++iterador;
    tira(elo_a_tirar);

    assert(cumpreInvariante());
}

// Chosen for const iterators and temporaries, as in remove(lista.primeiro()); a modifiable
// Iterador variable gets the overload that advances. This one cannot move its argument, which
// afterwards refers to a freed link and must not be used.
inline void ListaDeDouble::remove(Iterador const& iterador)
{
    assert(cumpreInvariante());
    assert(this == iterador.lista());
    assert(iterador != inicio());
    assert(iterador != fim());

    tira(iterador.elo());

    assert(cumpreInvariante());
}

inline void ListaDeDouble::remove(IteradorConstante const& iterador)
{
    assert(cumpreInvariante());
    assert(this == iterador.lista());
    assert(iterador != inicio());
    assert(iterador != fim());

    tira(iterador.elo());

    assert(cumpreInvariante());
}

// ListaDeDouble: private primitives

inline void ListaDeDouble::poe(Elo* const elo_anterior, Elo* const elo_seguinte,
                               double const& novo_item)
{
    // The two links must be neighbours. Any link between them would drop out of the chain while
    // still being counted and never freed through it.
    assert(elo_anterior->seguinte == elo_seguinte);
    assert(elo_seguinte->anterior == elo_anterior);

    // Allocate first: if it fails, nothing has changed.
    Elo* const novo_elo = new Elo(elo_anterior, elo_seguinte, novo_item);
    ++numero_de_itens;
    elo_anterior->seguinte = novo_elo;
    elo_seguinte->anterior = novo_elo;
}

// Expects the link of an item, never a sentinel, since both neighbours are dereferenced. It does
// not check the invariant itself; the public methods do so before and after. The delete comes last
// because the two joins read their targets from the link being removed.
inline void ListaDeDouble::tira(Elo* const elo_a_tirar)
{
    --numero_de_itens;
    elo_a_tirar->anterior->seguinte = elo_a_tirar->seguinte;
    elo_a_tirar->seguinte->anterior = elo_a_tirar->anterior;
    delete elo_a_tirar;
}

// Walks from the initial sentinel and requires that each anterior mirrors the seguinte before it
// and that exactly numero_de_itens links precede elo_final. It reads the count directly because
// comprimento() and estaVazia() assert this very invariant and would recurse without end. The cost
// is linear, and so is that of every method asserting it.
inline bool ListaDeDouble::cumpreInvariante() const
{
    LISTA_DE_DOUBLE_AO_AVALIAR_INVARIANTE();

    if (numero_de_itens < 0)
        return false;

    // Visits at most numero_de_itens links, so it ends on any chain.
    Elo const* elo_anterior = elo_inicial;
    Elo const* elo = elo_inicial->seguinte;
    int i = 0;
    while (i != numero_de_itens and elo != elo_final) {
        if (elo->anterior != elo_anterior)
            return false;
        elo_anterior = elo;
        elo = elo->seguinte;
        ++i;
    }

    // The loop leaves the link it stopped at unchecked, so its anterior is tested here. With three
    // items and a count of 2 the walk stops at the third item, which is not elo_final; with a
    // count of 4 it reaches elo_final at i == 3. Both give false.
    return elo->anterior == elo_anterior and elo == elo_final and
           i == numero_de_itens;
}

// Iterador

inline ListaDeDouble::Iterador::Iterador(ListaDeDouble& lista_a_associar)
    : lista_associada(&lista_a_associar),
      elo_do_item_referenciado(lista_a_associar.elo_inicial->seguinte)
{
    assert(cumpreInvariante());
}

// Constness here covers the position, not the item, so a const Iterador still gives write access.
// The two bound checks call inicio() and fim(), each of which walks the whole list.
inline double& ListaDeDouble::Iterador::operator*() const
{
    assert(cumpreInvariante());
    assert(*this != lista_associada->inicio());
    assert(*this != lista_associada->fim());

    return elo_do_item_referenciado->item;
}

inline bool
ListaDeDouble::Iterador::operator==(Iterador const& outro_iterador) const
{
    assert(cumpreInvariante());
    assert(outro_iterador.cumpreInvariante());
    // Positions are comparable only within one list; comparing iterators of two lists stops the
    // program instead of giving false.
    assert(lista_associada == outro_iterador.lista_associada);

    return elo_do_item_referenciado == outro_iterador.elo_do_item_referenciado;
}

inline bool
ListaDeDouble::Iterador::operator!=(Iterador const& outro_iterador) const
{
    return not(*this == outro_iterador);
}

inline bool ListaDeDouble::Iterador::operator==(
    IteradorConstante const& outro_iterador) const
{
    assert(cumpreInvariante());
    assert(outro_iterador.cumpreInvariante());
    assert(lista_associada == outro_iterador.lista_associada);

    return elo_do_item_referenciado == outro_iterador.elo_do_item_referenciado;
}

inline bool ListaDeDouble::Iterador::operator!=(
    IteradorConstante const& outro_iterador) const
{
    return not(*this == outro_iterador);
}

inline ListaDeDouble::Iterador& ListaDeDouble::Iterador::operator++()
{
    assert(cumpreInvariante());
    // The final sentinel has a null seguinte, so stepping from it would leave the chain. Stepping
    // from inicio() is allowed and leads to the first item, or to fim() if the list is empty.
    assert(*this != lista_associada->fim());

    elo_do_item_referenciado = elo_do_item_referenciado->seguinte;

    assert(cumpreInvariante());

    return *this;
}

inline ListaDeDouble::Iterador& ListaDeDouble::Iterador::operator--()
{
    assert(cumpreInvariante());
    assert(*this != lista_associada->inicio());

    elo_do_item_referenciado = elo_do_item_referenciado->anterior;

    assert(cumpreInvariante());

    return *this;
}

inline ListaDeDouble::Iterador ListaDeDouble::Iterador::operator++(int)
{
    assert(cumpreInvariante());

    Iterador resultado = *this;
    // The prefix form does the stepping and holds the bound check, so the copy has to be taken
    // before it.
    ++*this;

    assert(cumpreInvariante());

    return resultado;
}

inline ListaDeDouble::Iterador ListaDeDouble::Iterador::operator--(int)
{
    assert(cumpreInvariante());

    Iterador resultado = *this;
    --*this;

    assert(cumpreInvariante());

    return resultado;
}

inline ListaDeDouble::Iterador::Iterador(ListaDeDouble& lista_a_associar,
                                         Elo* const elo_do_item_a_referenciar)
    : lista_associada(&lista_a_associar),
      elo_do_item_referenciado(elo_do_item_a_referenciar)
{
    // The link must belong to lista_a_associar and may be a sentinel: ultimo(), inicio() and fim()
    // pass links of their own list.
    assert(cumpreInvariante());
}

inline ListaDeDouble::Elo* ListaDeDouble::Iterador::elo() const
{
    assert(cumpreInvariante());

    return elo_do_item_referenciado;
}

inline ListaDeDouble const* ListaDeDouble::Iterador::lista() const
{
    assert(cumpreInvariante());

    return lista_associada;
}

inline bool ListaDeDouble::Iterador::cumpreInvariante() const
{
    // Reads neither the list nor the link, so the iterator's own checks add no walk to the count.
    return true;
}

// IteradorConstante

inline ListaDeDouble::IteradorConstante::IteradorConstante(
    ListaDeDouble const& lista_a_associar)
    : lista_associada(&lista_a_associar),
      elo_do_item_referenciado(lista_a_associar.elo_inicial->seguinte)
{
    assert(cumpreInvariante());
}

// Turns a position that may write into a read-only one on the same link, so either kind can be
// passed where a constant iterator is expected.
inline ListaDeDouble::IteradorConstante::IteradorConstante(
    Iterador const& outro_iterador)
    : lista_associada(outro_iterador.lista()),
      elo_do_item_referenciado(outro_iterador.elo())
{
    assert(cumpreInvariante());
}

// A pass that uses * and ++ once per item evaluates the list's invariant three times per item,
// twice here and once in ++, so its cost grows with the square of the length.
inline double const& ListaDeDouble::IteradorConstante::operator*() const
{
    assert(cumpreInvariante());
    assert(*this != lista_associada->inicio());
    assert(*this != lista_associada->fim());

    return elo_do_item_referenciado->item;
}

inline bool ListaDeDouble::IteradorConstante::operator==(
    IteradorConstante const& outro_iterador) const
{
    assert(cumpreInvariante());
    assert(outro_iterador.cumpreInvariante());
    assert(lista_associada == outro_iterador.lista_associada);

    return elo_do_item_referenciado == outro_iterador.elo_do_item_referenciado;
}

inline bool ListaDeDouble::IteradorConstante::operator!=(
    IteradorConstante const& outro_iterador) const
{
    return not(*this == outro_iterador);
}

inline ListaDeDouble::IteradorConstante&
ListaDeDouble::IteradorConstante::operator++()
{
    assert(cumpreInvariante());
    assert(*this != lista_associada->fim());

    elo_do_item_referenciado = elo_do_item_referenciado->seguinte;

    assert(cumpreInvariante());

    return *this;
}

inline ListaDeDouble::IteradorConstante&
ListaDeDouble::IteradorConstante::operator--()
{
    assert(cumpreInvariante());
    assert(*this != lista_associada->inicio());

    elo_do_item_referenciado = elo_do_item_referenciado->anterior;

    assert(cumpreInvariante());

    return *this;
}

inline ListaDeDouble::IteradorConstante
ListaDeDouble::IteradorConstante::operator++(int)
{
    assert(cumpreInvariante());

    IteradorConstante resultado = *this;
    ++*this;

    assert(cumpreInvariante());

    return resultado;
}

inline ListaDeDouble::IteradorConstante
ListaDeDouble::IteradorConstante::operator--(int)
{
    assert(cumpreInvariante());

    IteradorConstante resultado = *this;
    --*this;

    assert(cumpreInvariante());

    return resultado;
}

inline ListaDeDouble::IteradorConstante::IteradorConstante(
    ListaDeDouble const& lista_a_associar, Elo* const elo_do_item_a_referenciar)
    : lista_associada(&lista_a_associar),
      elo_do_item_referenciado(elo_do_item_a_referenciar)
{
    assert(cumpreInvariante());
}

inline ListaDeDouble::Elo* ListaDeDouble::IteradorConstante::elo() const
{
    assert(cumpreInvariante());

    // Stays a mutable link although the list is seen as const: insereAntes and remove need it to
    // edit at a constant position.
    return elo_do_item_referenciado;
}

inline ListaDeDouble const* ListaDeDouble::IteradorConstante::lista() const
{
    assert(cumpreInvariante());

    return lista_associada;
}

inline bool ListaDeDouble::IteradorConstante::cumpreInvariante() const
{
    return true;
}

// The range of the items

inline ListaDeDouble::Iterador begin(ListaDeDouble& lista)
{
    return lista.primeiro();
}

inline ListaDeDouble::Iterador end(ListaDeDouble& lista)
{
    // fim() is the sentinel, not the last item, so an end taken once, as a range-for does, stays
    // right while items are appended, and the loop reaches those too.
    return lista.fim();
}

inline ListaDeDouble::IteradorConstante begin(ListaDeDouble const& lista)
{
    return lista.primeiro();
}

inline ListaDeDouble::IteradorConstante end(ListaDeDouble const& lista)
{
    return lista.fim();
}

#pragma pop_macro("NDEBUG")
// Read again on purpose: assert as the includer's NDEBUG says.
#include <cassert> // NOLINT(readability-duplicate-include)

#endif
