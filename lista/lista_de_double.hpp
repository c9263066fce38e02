// ListaDeDouble: a doubly linked list of double items framed by two sentinel
// links, with a modifiable and a read-only iterator.
//
// Every operation checks the class invariant and its preconditions with
// assert; a false check names the expression, the file and the line, and
// ends the process.  The checks are part of the class: they are never
// compiled out, and each invariant check walks the whole chain, so even the
// end operations take time linear in the length of the list.
//
// Memory exhaustion surfaces as std::bad_alloc and leaves every list as it
// was: insertions fail before changing anything, constructors free what they
// had allocated, assignment and concatenation fail while copying their
// by-value argument, before touching the target.
//
// The list keeps no record of its iterators.  Insertion invalidates none;
// removal, exchange, transfer and assignment may leave iterators on links
// that were freed or now belong to another list, and those must not be used.
#ifndef LISTA_DE_DOUBLE_HPP
#define LISTA_DE_DOUBLE_HPP

// The checks are written with and, not (the alternative tokens), which
// Visual Studio's cl takes as tokens only under /permissive-: in its default
// mode <iso646.h> defines them.  Every other compiler, clang-cl included,
// has them as tokens.
#if defined(_MSC_VER) && !defined(__clang__)
#include <iso646.h>
#endif

#include <cstddef>
#include <iosfwd>
#include <iterator>

// Instrumentation point, evaluated at the start of every evaluation of the
// list's invariant.  Empty unless a build defines it (the cost tests count
// invariant walks with it); every unit of one program must see the same
// definition.
#ifndef LISTA_DE_DOUBLE_AO_AVALIAR_INVARIANTE
#define LISTA_DE_DOUBLE_AO_AVALIAR_INVARIANTE()
#endif

class ListaDeDouble {
  private:
    struct Elo;

  public:
    class Iterador;
    class IteradorConstante;

    // An empty list with two new sentinels.  Throws std::bad_alloc, with
    // nothing allocated, when a sentinel cannot be allocated.
    // Post: cumpreInvariante().
    ListaDeDouble();

    // A deep copy of original: n + 2 allocations for n items.  On failure
    // frees all it had allocated and rethrows the same exception.
    // Post: cumpreInvariante() (checked in lista_de_double).
    ListaDeDouble(ListaDeDouble const& original);

    // Pre: cumpreInvariante().  Frees every link, the sentinels last.
    ~ListaDeDouble();

    // Copy and exchange: the copy is made when the argument is passed, so a
    // failure leaves this list untouched.  The former links are freed with
    // the parameter.
    // Pre/post: cumpreInvariante() and copia_de_modelo.cumpreInvariante().
    ListaDeDouble& operator=(ListaDeDouble copia_de_modelo);

    // Pre: cumpreInvariante() and not estaVazia().
    double const& frente() const;

    // Pre: cumpreInvariante() and not estaVazia().
    double const& tras() const;

    // Pre: cumpreInvariante().
    int comprimento() const;

    // Pre: cumpreInvariante().  Reads the count through comprimento().
    bool estaVazia() const;

    // Pre: cumpreInvariante().  The first item; fim() when empty.
    IteradorConstante primeiro() const;

    // Pre: cumpreInvariante().  The last item; inicio() when empty.
    IteradorConstante ultimo() const;

    // Pre: cumpreInvariante().  The initial sentinel, before the first item.
    IteradorConstante inicio() const;

    // Pre: cumpreInvariante().  The final sentinel, after the last item.
    IteradorConstante fim() const;

    // The front-most item equal to item (plain double equality: a NaN
    // matches nothing, 0.0 matches -0.0); fim() when there is none.
    IteradorConstante primeiraOcorrenciaDe(double const& item) const;

    // The back-most item equal to item; inicio() when there is none.
    IteradorConstante ultimaOcorrenciaDe(double const& item) const;

    // Pre: cumpreInvariante() and not estaVazia().
    double& frente();

    // Pre: cumpreInvariante() and not estaVazia().
    double& tras();

    // Pre/post: cumpreInvariante().  Throws std::bad_alloc, list unchanged.
    void poeNaFrente(double const& novo_item);

    // Pre/post: cumpreInvariante().  Throws std::bad_alloc, list unchanged.
    void poeAtras(double const& novo_item);

    // Inserts novo_item right before the position of iterador, which stays
    // on its item.  Throws std::bad_alloc, list unchanged.
    // Pre: cumpreInvariante(), this == iterador.lista(),
    //      iterador != inicio().
    // Post: cumpreInvariante().
    void insereAntes(Iterador const& iterador, double const& novo_item);
    void insereAntes(IteradorConstante const& iterador,
                     double const& novo_item);

    // Pre: cumpreInvariante() and not estaVazia().  Post: cumpreInvariante().
    void tiraDaFrente();

    // Pre: cumpreInvariante() and not estaVazia().  Post: cumpreInvariante().
    void tiraDeTras();

    // Frees every item link, keeping the sentinels.
    // Pre/post: cumpreInvariante() (checked in lista_de_double).
    void esvazia();

    // Removes the item at iterador.  The modifiable-reference forms move the
    // caller's iterator to the following position first; the constant
    // forms leave it on the freed link, not to be used again.
    // Pre: cumpreInvariante(), this == iterador.lista(),
    //      iterador != inicio(), iterador != fim().
    // Post: cumpreInvariante().
    void remove(Iterador& iterador);
    void remove(IteradorConstante& iterador);
    void remove(Iterador const& iterador);
    void remove(IteradorConstante const& iterador);

    // Moves every item of lista_fonte, in order, after this list's own
    // items, without allocating; lista_fonte ends empty and valid.  Nothing
    // changes when lista_fonte is this list or is empty.
    // Pre/post: cumpreInvariante() and lista_fonte.cumpreInvariante().
    void transfereDe(ListaDeDouble& lista_fonte);

    // Exchanges sentinels, items and counts, without allocating.
    // Pre/post: cumpreInvariante() and outra_lista.cumpreInvariante().
    void trocaCom(ListaDeDouble& outra_lista);

    // Appends a copy of the argument, made when it is passed, so a failure
    // leaves this list untouched and l += l doubles l.
    // Pre: cumpreInvariante() and lista_fonte.cumpreInvariante().
    // Post: cumpreInvariante().
    ListaDeDouble& operator+=(ListaDeDouble lista_fonte);

    // Pre: cumpreInvariante().  As the constant forms, but modifiable.
    Iterador primeiro();
    Iterador ultimo();
    Iterador inicio();
    Iterador fim();

    // As the constant forms, yielding modifiable iterators.
    Iterador primeiraOcorrenciaDe(double const& item);
    Iterador ultimaOcorrenciaDe(double const& item);

  private:
    // Links a new item between two adjacent links of this list.
    // Pre: elo_anterior->seguinte == elo_seguinte,
    //      elo_seguinte->anterior == elo_anterior.
    // Throws std::bad_alloc before changing anything.
    void poe(Elo* elo_anterior, Elo* elo_seguinte, double const& novo_item);

    // Unlinks and frees an item link of this list (never a sentinel); the
    // caller has established that.  No checks, cannot fail.
    void tira(Elo* elo_a_tirar);

    // The count is not negative and the forward chain from the initial
    // sentinel reaches the final one after exactly numero_de_itens item
    // links, every back pointer on the way pointing to the link before it.
    bool cumpreInvariante() const;

    int numero_de_itens;
    Elo* elo_inicial;
    Elo* elo_final;
};

// A link of the chain.  The sentinels hold 0.0, which is never read.
struct ListaDeDouble::Elo {
    Elo(Elo* elo_anterior, Elo* elo_seguinte, double const& novo_item);

    double item;
    Elo* anterior;
    Elo* seguinte;
};

// A position on a modifiable list: one link of its chain, sentinels
// included.  Two pointers, copied by value; owns nothing.
class ListaDeDouble::Iterador {
  public:
    // The first item of lista_a_associar, or its fim() when it is empty.
    // Explicit: a list is not a position.
    explicit Iterador(ListaDeDouble& lista_a_associar);

    // Pre: *this != lista_associada->inicio() and
    //      *this != lista_associada->fim().
    double& operator*() const;

    // Pre: both iterators belong to the same list.
    bool operator==(Iterador const& outro_iterador) const;
    bool operator!=(Iterador const& outro_iterador) const;
    bool operator==(IteradorConstante const& outro_iterador) const;
    bool operator!=(IteradorConstante const& outro_iterador) const;

    // Pre: *this != lista_associada->fim().
    Iterador& operator++();

    // Pre: *this != lista_associada->inicio().
    Iterador& operator--();

    // As the prefix forms; yield the position before the step.
    Iterador operator++(int);
    Iterador operator--(int);

  private:
    Iterador(ListaDeDouble& lista_a_associar, Elo* elo_do_item_a_referenciar);

    Elo* elo() const;
    ListaDeDouble const* lista() const;

    // Always true: an iterator's limits are checked against its list's
    // inicio() and fim() instead.
    bool cumpreInvariante() const;

    ListaDeDouble* lista_associada;
    Elo* elo_do_item_referenciado;

    friend class ListaDeDouble;
    friend class IteradorConstante;
};

// A position on a list seen as constant: as Iterador, but read only.  Every
// Iterador converts to it implicitly.
class ListaDeDouble::IteradorConstante {
  public:
    // The first item of lista_a_associar, or its fim() when it is empty.
    // Explicit: a list is not a position.
    explicit IteradorConstante(ListaDeDouble const& lista_a_associar);

    // The same link of the same list as outro_iterador.  Implicit on
    // purpose: an Iterador serves wherever a read-only position does.
    // cppcheck-suppress noExplicitConstructor
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    IteradorConstante(Iterador const& outro_iterador);

    // Pre: *this != lista_associada->inicio() and
    //      *this != lista_associada->fim().
    double const& operator*() const;

    // Pre: both iterators belong to the same list.
    bool operator==(IteradorConstante const& outro_iterador) const;
    bool operator!=(IteradorConstante const& outro_iterador) const;

    // Pre: *this != lista_associada->fim().
    IteradorConstante& operator++();

    // Pre: *this != lista_associada->inicio().
    IteradorConstante& operator--();

    // As the prefix forms; yield the position before the step.
    IteradorConstante operator++(int);
    IteradorConstante operator--(int);

  private:
    IteradorConstante(ListaDeDouble const& lista_a_associar,
                      Elo* elo_do_item_a_referenciar);

    Elo* elo() const;
    ListaDeDouble const* lista() const;

    // Always true, as Iterador's.
    bool cumpreInvariante() const;

    ListaDeDouble const* lista_associada;
    Elo* elo_do_item_referenciado;

    friend class ListaDeDouble;
    friend class Iterador;
};

// The range of the items, primeiro() to fim(), for range-for and the standard
// algorithms.  Found by argument-dependent lookup: call them unqualified, or
// after `using std::begin; using std::end;`.  Each costs what primeiro() and
// fim() cost, one walk of the chain.
// Pre: lista.cumpreInvariante().
ListaDeDouble::Iterador begin(ListaDeDouble& lista);
ListaDeDouble::Iterador end(ListaDeDouble& lista);
ListaDeDouble::IteradorConstante begin(ListaDeDouble const& lista);
ListaDeDouble::IteradorConstante end(ListaDeDouble const& lista);

// What the standard algorithms ask of an iterator.  Both are bidirectional
// iterators in every respect but one: they have no default constructor,
// since a position always belongs to a list, so algorithms that declare an
// iterator without a value refuse them.
namespace std {
template <> struct iterator_traits<ListaDeDouble::Iterador> {
    using iterator_category = bidirectional_iterator_tag;
    using value_type = double;
    using difference_type = ptrdiff_t;
    using pointer = double*;
    using reference = double&;
};

template <> struct iterator_traits<ListaDeDouble::IteradorConstante> {
    using iterator_category = bidirectional_iterator_tag;
    using value_type = double;
    using difference_type = ptrdiff_t;
    using pointer = double const*;
    using reference = double const&;
};
} // namespace std

// Writes "(", the items in the stream's own format separated by ",", and
// ")": no spaces, no line end, no change to the stream's formatting state.
std::ostream& operator<<(std::ostream& saida, ListaDeDouble const& lista);

#include "lista_de_double_impl.hpp"

#endif
