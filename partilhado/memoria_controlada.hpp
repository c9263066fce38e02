// Controlled memory for tests, benchmarks and fuzzers: the program that
// links memoria_controlada.cpp has its global allocation functions replaced
// by ones that count allocations and deallocations, record the sizes of
// array allocations, and can make a chosen allocation fail with
// std::bad_alloc.  Only the calling thread's allocations are seen.
#ifndef MEMORIA_CONTROLADA_HPP
#define MEMORIA_CONTROLADA_HPP

#include <cstddef>
#include <vector>

namespace memoria {

// The k-th allocation from now (k >= 1) throws std::bad_alloc, once; k = 0
// disarms.  Returns whether a failure armed earlier is still pending.
void falhaNaAlocacao(long k);
bool falhaPendente();

// The byte sizes of the array allocations (operator new[]) made since the
// last esqueceArrays(), oldest first.
std::vector<std::size_t> arrays();
void esqueceArrays();

// Successful allocations and deallocations (of non-null pointers), of every
// form, seen since construction.
class Contagem {
  public:
    Contagem();
    long alocadas() const;
    long libertadas() const;
    // Allocations made since construction and not yet freed, net.
    long vivas() const;

  private:
    long alocacoes_iniciais;
    long libertacoes_iniciais;
};

// Disarms any pending failure when the scope ends, so that a test that
// stops early leaves nothing armed behind it.
class Desarme {
  public:
    Desarme() = default;
    Desarme(Desarme const&) = delete;
    Desarme& operator=(Desarme const&) = delete;
    ~Desarme();
};

} // namespace memoria

#endif
