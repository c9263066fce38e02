// confere_diagnostico FILE EXPRESSION < REPORT
//
// Exits 0 when the report on standard input (a process's standard error)
// names the failed check EXPRESSION held in FILE, in the layout of any known
// C library; otherwise says what it looked for and exits 1.
#include <iostream>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "diagnostico.hpp"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: confere_diagnostico FILE EXPRESSION < REPORT\n";
        return 2;
    }
#ifdef _WIN32
    // The report as written, CR LF line ends included, not as the C
    // runtime's text mode would turn them.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::string const relatorio{std::istreambuf_iterator<char>(std::cin),
                                std::istreambuf_iterator<char>()};
    if (diagnostico::reportaFalha(relatorio, argv[1], argv[2]))
        return 0;
    std::cerr << "the report does not name the failed check `" << argv[2]
              << "' in " << argv[1] << "\n";
    return 1;
}
