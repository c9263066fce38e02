// One call of a standard algorithm on the list's iterators, chosen by a
// macro ALGORITMO_<name>: the tests compile it to show which algorithms
// refuse the iterators, which have no default constructor (in the standard
// library of the build, under libstdc++'s concept checks, and in C++20),
// and which take them; and the helpers for containers that look for members
// the list does not have.  Only compiled, never run.
#include "lista_de_double.hpp"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

// This function has external linkage, so the separate declaration is what keeps warnings such as
// -Wmissing-declarations from firing on the definition below.
void usa(ListaDeDouble& lista);

// The preprocessor keeps one branch of the chain, so each compile instantiates a single algorithm
// and any refusal concerns that one. With several macros defined, the first match in the chain
// wins. A name with no branch reaches the #error, and so do shift_left and shift_right before
// C++20, because their branches also test __cplusplus.
void usa(ListaDeDouble& lista)
{
    // p and u can be const because the algorithms take iterators by value and move their own
    // copies.
    ListaDeDouble::Iterador const p = begin(lista);
    ListaDeDouble::Iterador const u = end(lista);
    // std::advance takes its iterator by non-const reference and moves it in place, so its branch
    // needs a copy that is not const.
    ListaDeDouble::Iterador i = p;
    // Plain double storage for the copying branches: destination of copy and unique_copy, source
    // of copy_backward.
    std::vector<double> v(1);
    // Each build uses only some of these locals, hence the casts to void that follow: without them
    // the others would draw unused warnings.
    auto const positivo = [](double const x) { return x > 0.0; };
    (void)u;
    (void)i;
    (void)v;
    (void)positivo;
#if defined(ALGORITMO_find)
    (void)std::find(p, u, 1.0);
#elif defined(ALGORITMO_find_if)
    (void)std::find_if(p, u, positivo);
#elif defined(ALGORITMO_count)
    (void)std::count(p, u, 1.0);
#elif defined(ALGORITMO_count_if)
    (void)std::count_if(p, u, positivo);
#elif defined(ALGORITMO_all_of)
    (void)std::all_of(p, u, positivo);
#elif defined(ALGORITMO_any_of)
    (void)std::any_of(p, u, positivo);
#elif defined(ALGORITMO_none_of)
    (void)std::none_of(p, u, positivo);
#elif defined(ALGORITMO_for_each)
    // The parameter is a non-const double&, so this compiles only if dereferencing the iterator
    // yields a double that can be written through.
    std::for_each(p, u, [](double& x) { x = 0.0; });
#elif defined(ALGORITMO_transform)
    // p is both source and destination, so one iterator type has to serve for reading and for
    // writing.
    std::transform(p, u, p, [](double const x) { return -x; });
#elif defined(ALGORITMO_copy)
    std::copy(p, u, v.begin());
#elif defined(ALGORITMO_copy_backward)
    // Here the list is the destination, filled from u towards the front, so the iterator must
    // support -- as well as assignment through *.
    std::copy_backward(v.begin(), v.end(), u);
#elif defined(ALGORITMO_fill)
    std::fill(p, u, 0.0);
#elif defined(ALGORITMO_fill_n)
    // A count of 0 asks for no writes, yet the template is instantiated in full and its demands on
    // the iterator stay the same.
    std::fill_n(p, 0, 0.0);
#elif defined(ALGORITMO_generate)
    std::generate(p, u, [] { return 0.0; });
#elif defined(ALGORITMO_iota)
    std::iota(p, u, 0.0);
#elif defined(ALGORITMO_replace)
    std::replace(p, u, 1.0, 2.0);
#elif defined(ALGORITMO_replace_if)
    std::replace_if(p, u, positivo, 0.0);
#elif defined(ALGORITMO_remove)
    (void)std::remove(p, u, 1.0);
#elif defined(ALGORITMO_remove_if)
    (void)std::remove_if(p, u, positivo);
#elif defined(ALGORITMO_unique)
    (void)std::unique(p, u);
#elif defined(ALGORITMO_unique_copy)
    (void)std::unique_copy(p, u, v.begin());
#elif defined(ALGORITMO_reverse)
    // Works inwards from both ends and swaps items, which takes a bidirectional iterator.
    std::reverse(p, u);
#elif defined(ALGORITMO_rotate)
    (void)std::rotate(p, p, u);
#elif defined(ALGORITMO_partition)
    (void)std::partition(p, u, positivo);
#elif defined(ALGORITMO_stable_partition)
    (void)std::stable_partition(p, u, positivo);
#elif defined(ALGORITMO_next_permutation)
    (void)std::next_permutation(p, u);
#elif defined(ALGORITMO_is_permutation)
    (void)std::is_permutation(p, u, p, u);
#elif defined(ALGORITMO_min_element)
    (void)std::min_element(p, u);
#elif defined(ALGORITMO_max_element)
    (void)std::max_element(p, u);
#elif defined(ALGORITMO_minmax_element)
    (void)std::minmax_element(p, u);
#elif defined(ALGORITMO_adjacent_find)
    (void)std::adjacent_find(p, u);
#elif defined(ALGORITMO_search)
    (void)std::search(p, u, p, u);
#elif defined(ALGORITMO_find_end)
    (void)std::find_end(p, u, p, u);
#elif defined(ALGORITMO_find_first_of)
    (void)std::find_first_of(p, u, p, u);
#elif defined(ALGORITMO_mismatch)
    (void)std::mismatch(p, u, p);
#elif defined(ALGORITMO_equal)
    (void)std::equal(p, u, p);
#elif defined(ALGORITMO_lexicographical_compare)
    (void)std::lexicographical_compare(p, u, p, u);
#elif defined(ALGORITMO_is_sorted)
    (void)std::is_sorted(p, u);
#elif defined(ALGORITMO_is_partitioned)
    (void)std::is_partitioned(p, u, positivo);
#elif defined(ALGORITMO_lower_bound)
    (void)std::lower_bound(p, u, 1.0);
#elif defined(ALGORITMO_upper_bound)
    (void)std::upper_bound(p, u, 1.0);
#elif defined(ALGORITMO_binary_search)
    (void)std::binary_search(p, u, 1.0);
#elif defined(ALGORITMO_inplace_merge)
    // With p as the middle the first range is empty; the types, and so the demands on the
    // iterator, are those of any other merge.
    std::inplace_merge(p, p, u);
#elif defined(ALGORITMO_accumulate)
    (void)std::accumulate(p, u, 0.0);
#elif defined(ALGORITMO_inner_product)
    (void)std::inner_product(p, u, p, 0.0);
#elif defined(ALGORITMO_partial_sum)
    (void)std::partial_sum(p, u, p);
#elif defined(ALGORITMO_adjacent_difference)
    (void)std::adjacent_difference(p, u, p);
#elif defined(ALGORITMO_distance)
    (void)std::distance(p, u);
#elif defined(ALGORITMO_advance)
    std::advance(i, 0);
#elif defined(ALGORITMO_next)
    (void)std::next(p, 0);
#elif defined(ALGORITMO_prev)
    (void)std::prev(u, 0);
#elif defined(ALGORITMO_reverse_iterator)
    (void)*std::reverse_iterator<ListaDeDouble::Iterador>(u);
#elif defined(ALGORITMO_shift_left) && __cplusplus > 201703L
    (void)std::shift_left(p, u, 1);
#elif defined(ALGORITMO_shift_right) && __cplusplus > 201703L
    (void)std::shift_right(p, u, 1);
#elif defined(ALGORITMO_size)
    (void)std::size(lista);
#elif defined(ALGORITMO_empty)
    (void)std::empty(lista);
#elif defined(ALGORITMO_cbegin)
    (void)std::cbegin(lista);
#elif defined(ALGORITMO_back_inserter)
    (void)std::back_inserter(lista);
#else
#error "no case for this algorithm: add ALGORITMO_<name> here"
#endif
}
