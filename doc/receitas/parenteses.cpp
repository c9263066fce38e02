#include <iostream>
#include <string>

#include "pilha_de_int.hpp"

// Whether every bracket of texto is closed by its match, in order.  The
// stack holds the opening brackets still open (as doubles: the stack's
// items are double, whatever its name says).
bool equilibrado(std::string const& texto)
{
    PilhaDeInt abertos;
    for (char const c : texto) {
        if (c == '(' or c == '[' or c == '{') {
            abertos.poe(c);
        } else if (c == ')' or c == ']' or c == '}') {
            char const par = c == ')' ? '(' : c == ']' ? '[' : '{';
            if (abertos.estaVazia() or abertos.topo() != par)
                return false;
            abertos.tiraItem();
        }
    }
    return abertos.estaVazia();
}

int main()
{
    for (std::string const texto : {"f(a[i], {b})", "(]", "((x)", ")("})
        std::cout << texto
                  << (equilibrado(texto) ? " balanced\n" : " unbalanced\n");
}
