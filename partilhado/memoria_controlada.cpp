// Replacement global allocation functions; see memoria_controlada.hpp.
#include "memoria_controlada.hpp"

#include <cstdlib>
#include <new>

namespace {

// Thread-local and trivially initialised, so reading them never allocates.
thread_local long numero_de_alocacoes = 0;
thread_local long numero_de_libertacoes = 0;
// Countdown to the failing allocation; 0 means that nothing is armed.
thread_local long alocacoes_ate_falhar = 0;

// A fixed table, because a growing one would call the operators below while they are recording.
constexpr std::size_t maximo_de_arrays = 1 << 16;
thread_local std::size_t tamanhos_de_arrays[maximo_de_arrays];
thread_local std::size_t numero_de_arrays = 0;
thread_local bool arrays_a_mais = false;

void* aloca(std::size_t const tamanho, bool const e_array)
{
    // With k = 3 the count goes 3, 2, 1 over two successful calls and reaches 0 on the third,
    // which fails. At 0 the first test stops the decrement, so later calls succeed.
    if (alocacoes_ate_falhar > 0 and --alocacoes_ate_falhar == 0)
        return nullptr;
    // malloc(0) may return null, which would pass for a failure; operator new must give a real
    // address even for size 0.
    void* const bloco = std::malloc(tamanho == 0 ? 1 : tamanho);
    if (bloco == nullptr)
        return nullptr;
    // Reached only on success, so failed requests are neither counted nor recorded.
    ++numero_de_alocacoes;
    if (e_array) {
        if (numero_de_arrays < maximo_de_arrays)
            tamanhos_de_arrays[numero_de_arrays++] = tamanho;
        else
            arrays_a_mais = true;
    }
    return bloco;
}

void* alocaOuLanca(std::size_t const tamanho, bool const e_array)
{
    void* const bloco = aloca(tamanho, e_array);
    if (bloco == nullptr)
        throw std::bad_alloc();
    return bloco;
}

void liberta(void* const bloco) noexcept
{
    // Deleting null is legal and matches no allocation; counting it would upset vivas().
    if (bloco == nullptr)
        return;
    ++numero_de_libertacoes;
    std::free(bloco);
}

} // namespace

namespace memoria {

void falhaNaAlocacao(long const k)
{
    alocacoes_ate_falhar = k;
}

bool falhaPendente()
{
    return alocacoes_ate_falhar > 0;
}

std::vector<std::size_t> arrays()
{
    if (arrays_a_mais)
        std::abort(); // more than the record holds: the test is too large
    // Copy first: building the vector allocates (not as an array).
    std::size_t const numero = numero_de_arrays;
    std::vector<std::size_t> resultado;
    // Goes through the operator new above, so it is counted and also advances an armed countdown.
    // Reserving everything keeps it to one allocation.
    resultado.reserve(numero);
    for (std::size_t i = 0; i != numero; ++i)
        resultado.push_back(tamanhos_de_arrays[i]);
    return resultado;
}

void esqueceArrays()
{
    numero_de_arrays = 0;
    arrays_a_mais = false;
}

// Stores the calling thread's totals and later reports differences, so several objects can overlap
// without resetting one another.
Contagem::Contagem()
    : alocacoes_iniciais(numero_de_alocacoes),
      libertacoes_iniciais(numero_de_libertacoes)
{
}

long Contagem::alocadas() const
{
    return numero_de_alocacoes - alocacoes_iniciais;
}

long Contagem::libertadas() const
{
    return numero_de_libertacoes - libertacoes_iniciais;
}

long Contagem::vivas() const
{
    // Negative when older blocks are freed: none allocated and two freed since construction gives
    // -2.
    return alocadas() - libertadas();
}

Desarme::~Desarme()
{
    falhaNaAlocacao(0);
}

} // namespace memoria

void* operator new(std::size_t const tamanho)
{
    return alocaOuLanca(tamanho, false);
}

void* operator new[](std::size_t const tamanho)
{
    return alocaOuLanca(tamanho, true);
}

void* operator new(std::size_t const tamanho, std::nothrow_t const&) noexcept
{
    // Skips alocaOuLanca, so a failure, armed or real, arrives as a null pointer.
    return aloca(tamanho, false);
}

void* operator new[](std::size_t const tamanho, std::nothrow_t const&) noexcept
{
    return aloca(tamanho, true);
}

void operator delete(void* const bloco) noexcept
{
    liberta(bloco);
}

void operator delete[](void* const bloco) noexcept
{
    liberta(bloco);
}

void operator delete(void* const bloco, std::size_t) noexcept
{
    // The size is not needed: free works from the address alone.
    liberta(bloco);
}

void operator delete[](void* const bloco, std::size_t) noexcept
{
    liberta(bloco);
}

void operator delete(void* const bloco, std::nothrow_t const&) noexcept
{
    liberta(bloco);
}

void operator delete[](void* const bloco, std::nothrow_t const&) noexcept
{
    liberta(bloco);
}
