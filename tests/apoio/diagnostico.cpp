// Read by hand, layout by layout, rather than with <regex>: the reading
// stays plain, and so does its build under every compiler and sanitizer.
#include "diagnostico.hpp"

#include <cctype>
#include <cstddef>
#include <sstream>

namespace diagnostico {

namespace {

bool eSeparador(char const c)
{
    return c == '/' or c == '\\';
}

// Whether caminho is ficheiro, or a longer path that ends in it after a
// separator; a '/' of ficheiro stands for either separator.
bool nomeia(std::string const& caminho, std::string const& ficheiro)
{
    if (ficheiro.empty() or caminho.size() < ficheiro.size())
        return false;
    std::size_t const inicio = caminho.size() - ficheiro.size();
    if (inicio != 0 and not eSeparador(caminho[inicio - 1]))
        return false;
    for (std::size_t i = 0; i != ficheiro.size(); ++i) {
        char const c = caminho[inicio + i];
        if (ficheiro[i] == '/' ? not eSeparador(c) : c != ficheiro[i])
            return false;
    }
    return true;
}

// Where the digits of texto from posicao on end (posicao itself if none).
std::size_t fimDosDigitos(std::string const& texto, std::size_t posicao)
{
    while (posicao != texto.size() and
           std::isdigit(static_cast<unsigned char>(texto[posicao])) != 0)
        ++posicao;
    return posicao;
}

// Whether texto, from posicao on, starts with a line number: one digit or
// more, followed by seguido.
bool numeroSeguidoDe(std::string const& texto, std::size_t posicao,
                     std::string const& seguido)
{
    std::size_t const fim = fimDosDigitos(texto, posicao);
    return fim != posicao and texto.compare(fim, seguido.size(), seguido) == 0;
}

// glibc: "prog: FILE:LINE: FUNCTION: Assertion `EXPR' failed."
bool deGlibc(std::string const& linha, std::string const& ficheiro,
             std::string const& expressao)
{
    std::size_t const marca =
        linha.find("Assertion `" + expressao + "' failed.");
    if (marca == std::string::npos)
        return false;
    std::string const antes = linha.substr(0, marca);
    // The file follows one of the ": " before the mark, up to ":LINE: ".
    for (std::size_t i = antes.find(": "); i != std::string::npos;
         i = antes.find(": ", i + 1)) {
        std::size_t const inicio = i + 2;
        for (std::size_t fim = antes.find(':', inicio);
             fim != std::string::npos; fim = antes.find(':', fim + 1)) {
            if (numeroSeguidoDe(antes, fim + 1, ": ") and
                nomeia(antes.substr(inicio, fim - inicio), ficheiro))
                return true;
        }
    }
    return false;
}

// musl: "Assertion failed: EXPR (FILE: FUNCTION: LINE)"
bool deMusl(std::string const& linha, std::string const& ficheiro,
            std::string const& expressao)
{
    std::string const marca = "Assertion failed: " + expressao + " (";
    std::size_t const inicio = linha.find(marca);
    if (inicio == std::string::npos)
        return false;
    std::size_t const caminho = inicio + marca.size();
    std::size_t const fim = linha.find(": ", caminho);
    return fim != std::string::npos and
           nomeia(linha.substr(caminho, fim - caminho), ficheiro) and
           linha.find(')', fim) != std::string::npos;
}

// Whether texto, from posicao on, is a line number followed by final and
// the end of the line: nothing more, or the CR of a CR LF line end (Windows
// programs write those, and a reading by lines keeps the CR).
bool numeroEFimDeLinha(std::string const& texto, std::size_t posicao,
                       std::string const& final)
{
    std::size_t const fim = fimDosDigitos(texto, posicao);
    std::string const resto = texto.substr(fim);
    return fim != posicao and (resto == final or resto == final + "\r");
}

// From posicao on: "FILE, line LINE" and final, to the end of the line.
bool ficheiroELinha(std::string const& linha, std::size_t const posicao,
                    std::string const& ficheiro, std::string const& final)
{
    for (std::size_t fim = linha.find(", line ", posicao);
         fim != std::string::npos; fim = linha.find(", line ", fim + 1)) {
        if (numeroEFimDeLinha(linha, fim + 7, final) and
            nomeia(linha.substr(posicao, fim - posicao), ficheiro))
            return true;
    }
    return false;
}

// macOS and the BSDs:
// "Assertion failed: (EXPR), function FUNCTION, file FILE, line LINE."
bool deMacOs(std::string const& linha, std::string const& ficheiro,
             std::string const& expressao)
{
    std::string const marca =
        "Assertion failed: (" + expressao + "), function ";
    std::size_t const inicio = linha.find(marca);
    if (inicio == std::string::npos)
        return false;
    std::size_t const caminho = linha.find(", file ", inicio + marca.size());
    return caminho != std::string::npos and
           ficheiroELinha(linha, caminho + 7, ficheiro, ".");
}

// The Windows C runtime (MSVC's, and MinGW's through it):
// "Assertion failed: EXPR, file FILE, line LINE"
bool deMsvc(std::string const& linha, std::string const& ficheiro,
            std::string const& expressao)
{
    std::string const marca = "Assertion failed: " + expressao + ", file ";
    std::size_t const inicio = linha.find(marca);
    return inicio != std::string::npos and
           ficheiroELinha(linha, inicio + marca.size(), ficheiro, "");
}

} // namespace

bool reportaFalha(std::string const& relatorio, std::string const& ficheiro,
                  std::string const& expressao)
{
    std::istringstream linhas(relatorio);
    for (std::string linha; std::getline(linhas, linha);) {
        if (deGlibc(linha, ficheiro, expressao) or
            deMusl(linha, ficheiro, expressao) or
            deMacOs(linha, ficheiro, expressao) or
            deMsvc(linha, ficheiro, expressao))
            return true;
    }
    return false;
}

} // namespace diagnostico
