// What a failed contract check must print, as a regular expression for
// death tests.
#ifndef DIAGNOSTICO_HPP
#define DIAGNOSTICO_HPP

#include <cassert>
#include <string>

#ifdef NDEBUG
#error "the tests exercise the contract checks: build them without NDEBUG"
#endif

// The assertion facility's report of the false check `expressao` in the
// header `cabecalho` (as "lista_de_double_impl"), with any line number.
inline std::string falhaEm(std::string const& cabecalho,
                           std::string const& expressao)
{
    std::string padrao = cabecalho + "\\.hpp:[0-9]+: .*Assertion `";
    for (char const c : expressao) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            padrao += '\\';
        padrao += c;
    }
    return padrao + "' failed";
}

#endif
