#include "diagnostico.hpp"

#include <array>
#include <regex>

namespace diagnostico {

namespace {

std::string literal(std::string const& texto)
{
    std::string padrao;
    for (char const c : texto) {
        if (std::string(R"(\^$.|?*+()[]{})").find(c) != std::string::npos)
            padrao += '\\';
        padrao += c;
    }
    return padrao;
}

// A file name or path end, alone or at the end of a longer path, with either
// kind of separator between its directories.
std::string caminho(std::string const& ficheiro)
{
    std::string padrao = R"((?:[^\n]*[/\\])?)";
    for (char const c : ficheiro)
        padrao += c == '/' ? R"([/\\])" : literal(std::string(1, c));
    return padrao;
}

} // namespace

bool reportaFalha(std::string const& relatorio, std::string const& ficheiro,
                  std::string const& expressao)
{
    std::string const e = literal(expressao);
    std::string const f = caminho(ficheiro);
    std::array<std::string, 4> const formatos = {
        // glibc: the program's name, then the file right after ": ".
        ": " + f + R"(:[0-9]+: [^\n]*Assertion `)" + e + R"(' failed\.)",
        // musl
        "Assertion failed: " + e + R"( \()" + f + R"(: [^\n]*: [0-9]+\))",
        // macOS (and the BSDs)
        R"(Assertion failed: \()" + e + R"(\), function [^\n]*, file )" + f +
            R"(, line [0-9]+\.)",
        // MSVC
        "Assertion failed: " + e + ", file " + f + ", line [0-9]+",
    };
    for (auto const& formato : formatos) {
        // The whole report line must be the layout: nothing may stand
        // between the expression and its delimiters.
        std::regex const linha("(?:^|\\n)[^\\n]*" + formato +
                               "[^\\n]*(?:\\n|$)");
        if (std::regex_search(relatorio, linha))
            return true;
    }
    return false;
}

} // namespace diagnostico
