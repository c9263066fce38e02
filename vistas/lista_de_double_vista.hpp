// vista(lista): a ListaDeDouble as a C++20 range, for std::ranges and
// std::views.
//
// The list's own iterators cannot be default-constructed, so a list is not a
// std::ranges::range by itself: its end cannot be a sentinel.  A view holds
// the list's address; its iterator holds one of the list's own iterators,
// and every step, comparison and dereference is that iterator's, checked by
// the list as always (a step past the end stops at the list's own check).
// A view is a bidirectional, common, sized and borrowed range, never a
// random-access one.
//
// A default-constructed iterator of a view (which std::semiregular asks
// for, and which algorithms and views declare before assigning) belongs to
// no list: it may be assigned to, copied, destroyed and compared with
// another default-constructed one; anything else is a broken contract,
// checked here.
//
// Needs C++20 and a standard library with std::ranges; refused otherwise.
#ifndef LISTA_DE_DOUBLE_VISTA_HPP
#define LISTA_DE_DOUBLE_VISTA_HPP

// Visual Studio's cl says which standard it compiles in _MSVC_LANG;
// __cplusplus only under /Zc:__cplusplus.  Refused, the header declares
// nothing, so that the refusal is the only error.
#if defined(_MSVC_LANG)
#define LISTA_DE_DOUBLE_VISTA_NORMA _MSVC_LANG
#else
#define LISTA_DE_DOUBLE_VISTA_NORMA __cplusplus
#endif
#if LISTA_DE_DOUBLE_VISTA_NORMA < 202002L
#error "lista_de_double_vista.hpp needs C++20 (-std=c++20, /std:c++20)"
#else
#include <version>
#if !defined(__cpp_lib_ranges)
#error "lista_de_double_vista.hpp needs a standard library with std::ranges"
#else

#include "lista_de_double.hpp"

#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>

// The checks below are part of the view, on whatever NDEBUG says, as the
// list's own; the includer's NDEBUG, and its assert, come back at the end.
#pragma push_macro("NDEBUG")
#undef NDEBUG
#include <cassert>

// The view of a modifiable list (Lista is ListaDeDouble) or of a constant
// one (ListaDeDouble const).  Made by vista(lista).
template <typename Lista>
class VistaDeListaDeDouble
    : public std::ranges::view_interface<VistaDeListaDeDouble<Lista>> {
    static_assert(std::is_same_v<std::remove_const_t<Lista>, ListaDeDouble>,
                  "a view of a ListaDeDouble or of a ListaDeDouble const");

  public:
    // The list's own iterator: Iterador, or IteradorConstante for a constant
    // list.
    using IteradorDaLista = std::conditional_t<std::is_const_v<Lista>,
                                               ListaDeDouble::IteradorConstante,
                                               ListaDeDouble::Iterador>;

    class Iterador;

    // Refers to lista_a_ver, which must outlive every use of the view and of
    // its iterators.
    explicit VistaDeListaDeDouble(Lista& lista_a_ver) : lista(&lista_a_ver) {}

    // Not of a temporary list, which would be gone before the view is used.
    explicit VistaDeListaDeDouble(Lista&& lista_a_ver) = delete;

    // The first item, or the end when the list is empty.
    Iterador begin() const { return Iterador(lista->primeiro()); }

    // The list's final sentinel.
    Iterador end() const { return Iterador(lista->fim()); }

    // The number of items, as comprimento() gives it.
    std::size_t size() const
    {
        return static_cast<std::size_t>(lista->comprimento());
    }

  private:
    Lista* lista;
};

// A position on the view: a position of the list, or, default-constructed,
// none.
template <typename Lista> class VistaDeListaDeDouble<Lista>::Iterador {
  public:
    using iterator_concept = std::bidirectional_iterator_tag;
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = double;
    using difference_type = std::ptrdiff_t;
    using reference = decltype(*std::declval<IteradorDaLista const&>());

    // A position on no list: only to be assigned to, copied, destroyed, or
    // compared with another such.
    Iterador() = default;

    // The position of posicao_na_lista.
    explicit Iterador(IteradorDaLista const& posicao_na_lista)
        : posicao(posicao_na_lista)
    {
    }

    // The list's own iterator at this position, for the list's members that
    // take one (insereAntes, remove).
    // Pre: estaAssociado().
    IteradorDaLista const& base() const
    {
        assert(estaAssociado());

        return *posicao;
    }

    // Pre: estaAssociado(); the list's iterator checks the rest.
    reference operator*() const
    {
        assert(estaAssociado());

        return **posicao;
    }

    // Two positions on no list are equal; a position on no list compared
    // with one on a list is a broken contract; the list's iterators compare
    // the rest, and check that both are of the same list.
    // Pre: estaAssociado() == outro_iterador.estaAssociado().
    bool operator==(Iterador const& outro_iterador) const
    {
        assert(estaAssociado() == outro_iterador.estaAssociado());

        return not estaAssociado() or *posicao == *outro_iterador.posicao;
    }

    // Pre: estaAssociado(); the list's iterator checks the rest.
    Iterador& operator++()
    {
        assert(estaAssociado());

        ++*posicao;

        return *this;
    }

    // Pre: estaAssociado(); the list's iterator checks the rest.
    Iterador& operator--()
    {
        assert(estaAssociado());

        --*posicao;

        return *this;
    }

    // As the prefix forms; yield the position before the step.
    Iterador operator++(int)
    {
        Iterador const anterior = *this;
        ++*this;
        return anterior;
    }

    Iterador operator--(int)
    {
        Iterador const anterior = *this;
        --*this;
        return anterior;
    }

  private:
    // Whether this position belongs to a list: false only when
    // default-constructed (and not assigned to since).
    bool estaAssociado() const { return posicao.has_value(); }

    std::optional<IteradorDaLista> posicao;
};

// The view only refers to the list: its iterators stay valid after the view
// object itself is gone, so std::ranges algorithms called on vista(lista)
// return iterators that may be used.
template <typename Lista>
inline constexpr bool
    std::ranges::enable_borrowed_range<VistaDeListaDeDouble<Lista>> = true;

// The list as a view.  Not for a temporary list, which would be gone before
// the view is used.
inline VistaDeListaDeDouble<ListaDeDouble> vista(ListaDeDouble& lista)
{
    return VistaDeListaDeDouble<ListaDeDouble>(lista);
}

inline VistaDeListaDeDouble<ListaDeDouble const>
vista(ListaDeDouble const& lista)
{
    return VistaDeListaDeDouble<ListaDeDouble const>(lista);
}

void vista(ListaDeDouble&& lista) = delete;
void vista(ListaDeDouble const&& lista) = delete;

#pragma pop_macro("NDEBUG")
// Read again on purpose: assert as the includer's NDEBUG says.
#include <cassert> // NOLINT(readability-duplicate-include)

#endif // __cpp_lib_ranges
#endif // C++20
#undef LISTA_DE_DOUBLE_VISTA_NORMA

#endif
