// Reads a fuzz input as a stream of small choices; past its end every
// choice is 0.
#ifndef LEITOR_HPP
#define LEITOR_HPP

#include <cstddef>
#include <cstdint>

class Leitor {
  public:
    Leitor(std::uint8_t const* const entrada, std::size_t const bytes)
        : dados(entrada), tamanho(bytes)
    {
    }

    bool acabou() const { return posicao == tamanho; }

    std::uint8_t byte() { return acabou() ? 0 : dados[posicao++]; }

    // A number in [0, limite), limite in [1, 256].
    int ate(int const limite) { return byte() % limite; }

    // An item: few distinct values, so that searches find repeats, with
    // -0.0 among them; never a NaN, which equals nothing, itself included.
    double item()
    {
        int const b = byte();
        return b == 255 ? -0.0 : (b % 32) * 0.5 - 8.0;
    }

  private:
    std::uint8_t const* dados;
    std::size_t tamanho;
    std::size_t posicao = 0;
};

#endif
