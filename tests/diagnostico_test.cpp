// The reading of a failed check's report: the expression and the file must
// be found, exactly, in the layout of any known C library, and a report of
// another expression or another file must be refused.
#include "diagnostico.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using diagnostico::reportaFalha;

// A report of the check "not estaVazia()" in
// /src/lista/lista_de_double_impl.hpp, line 149, as each C library writes it.
struct Formato {
    char const* biblioteca;
    std::string relatorio;
};

std::vector<Formato> const formatos = {
    {"glibc", "programa: /src/lista/lista_de_double_impl.hpp:149: double& "
              "ListaDeDouble::frente(): Assertion `not estaVazia()' failed.\n"},
    {"musl",
     "Assertion failed: not estaVazia() (/src/lista/lista_de_double_impl.hpp: "
     "frente: 149)\n"},
    {"macOS", "Assertion failed: (not estaVazia()), function frente, file "
              "/src/lista/lista_de_double_impl.hpp, line 149.\n"},
    {"MSVC", "Assertion failed: not estaVazia(), file "
             "C:\\src\\lista\\lista_de_double_impl.hpp, line 149\n"},
    // As a MinGW program writes it under wine: Unix path, CR LF line ends
    // and a blank line after.
    {"MinGW", "Assertion failed: not estaVazia(), file "
              "/src/lista/lista_de_double_impl.hpp, line 149\r\n\r\n"},
    {"macOS, CR LF", "Assertion failed: (not estaVazia()), function frente, "
                     "file /src/lista/lista_de_double_impl.hpp, line 149.\r\n"},
};

TEST(Diagnostico, AceitaAExpressaoEOFicheiroEmCadaFormato)
{
    for (auto const& formato : formatos) {
        SCOPED_TRACE(formato.biblioteca);
        EXPECT_TRUE(reportaFalha(formato.relatorio, "lista_de_double_impl.hpp",
                                 "not estaVazia()"));
        // A path's end names the file as well as its name alone.
        EXPECT_TRUE(reportaFalha(formato.relatorio,
                                 "lista/lista_de_double_impl.hpp",
                                 "not estaVazia()"));
        // Among other lines, as a death test or a shell sees it.
        EXPECT_TRUE(
            reportaFalha("[ RUN      ] x\n" + formato.relatorio + "Aborted\n",
                         "lista_de_double_impl.hpp", "not estaVazia()"));
    }
}

TEST(Diagnostico, RecusaOutraExpressao)
{
    for (char const* expressao :
         {"estaVazia()", "not estaVazia", "not estaVazia() and x",
          "x and not estaVazia()", "not  estaVazia()", "cumpreInvariante()"}) {
        for (auto const& formato : formatos) {
            SCOPED_TRACE(std::string(formato.biblioteca) + ": " + expressao);
            EXPECT_FALSE(reportaFalha(formato.relatorio,
                                      "lista_de_double_impl.hpp", expressao));
        }
    }
}

TEST(Diagnostico, RecusaOutroFicheiro)
{
    for (char const* ficheiro :
         {"pilha_de_int_impl.hpp", "lista_de_double.hpp",
          "ista_de_double_impl.hpp", "lista_de_double_impl.hp",
          "pilha/lista_de_double_impl.hpp", "lista_de_double.cpp"}) {
        for (auto const& formato : formatos) {
            SCOPED_TRACE(std::string(formato.biblioteca) + ": " + ficheiro);
            EXPECT_FALSE(
                reportaFalha(formato.relatorio, ficheiro, "not estaVazia()"));
        }
    }
}

TEST(Diagnostico, RecusaOQueNaoEUmaFalha)
{
    for (std::string const relatorio :
         {"", "not estaVazia() lista_de_double_impl.hpp\n",
          "Segmentation fault\n",
          // The expression and the file on two lines of their own.
          "programa: /src/lista/lista_de_double_impl.hpp:149: f():\n"
          "Assertion `not estaVazia()' failed.\n",
          // No line number, or more after it on the same line.
          "Assertion failed: not estaVazia(), file "
          "/src/lista/lista_de_double_impl.hpp, line \r\n",
          "Assertion failed: not estaVazia(), file "
          "/src/lista/lista_de_double_impl.hpp, line 149x\n",
          "Assertion failed: not estaVazia(), file "
          "/src/lista/lista_de_double_impl.hpp, line 149 \r\n",
          "Assertion failed: (not estaVazia()), function frente, file "
          "/src/lista/lista_de_double_impl.hpp, line 149\n"}) {
        SCOPED_TRACE(relatorio);
        EXPECT_FALSE(reportaFalha(relatorio, "lista_de_double_impl.hpp",
                                  "not estaVazia()"));
    }
}

} // namespace
