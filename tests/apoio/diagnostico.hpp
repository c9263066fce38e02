// What a failed contract check must report, whatever C library writes it:
// the checked expression exactly as written and the file that holds the
// check.  The layout around the two differs from one C library to another:
//
//   glibc   prog: FILE:LINE: FUNCTION: Assertion `EXPR' failed.
//   musl    Assertion failed: EXPR (FILE: FUNCTION: LINE)
//   macOS   Assertion failed: (EXPR), function FUNCTION, file FILE, line LINE.
//   MSVC    Assertion failed: EXPR, file FILE, line LINE
//
// so the report is accepted in any of these layouts, and only with that
// expression and that file.
#ifndef DIAGNOSTICO_HPP
#define DIAGNOSTICO_HPP

#include <string>

namespace diagnostico {

// Whether the text `relatorio` (what the process wrote to its standard
// error) reports the false check `expressao` held in `ficheiro`.  The file
// is a name or the end of a path ("lista_de_double_impl.hpp",
// "lista/lista_de_double.cpp"), matched after a separator, so that
// "xlista_de_double_impl.hpp" is another file.
bool reportaFalha(std::string const& relatorio, std::string const& ficheiro,
                  std::string const& expressao);

} // namespace diagnostico

#endif
