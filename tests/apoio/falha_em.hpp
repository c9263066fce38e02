// A death-test matcher: what the dying statement wrote to standard error
// reports the failed check `expressao` held in `ficheiro`, in the layout of
// any known C library (see diagnostico.hpp).
#ifndef FALHA_EM_HPP
#define FALHA_EM_HPP

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "diagnostico.hpp"

class FalhaEm : public testing::MatcherInterface<std::string const&> {
  public:
    FalhaEm(std::string ficheiro_esperado, std::string expressao_esperada)
        : ficheiro(std::move(ficheiro_esperado)),
          expressao(std::move(expressao_esperada))
    {
    }

    bool
    MatchAndExplain(std::string const& relatorio,
                    testing::MatchResultListener* /*ouvinte*/) const override
    {
        return diagnostico::reportaFalha(relatorio, ficheiro, expressao);
    }

    void DescribeTo(std::ostream* saida) const override
    {
        *saida << "reports the failed check `" << expressao << "' in "
               << ficheiro;
    }

    void DescribeNegationTo(std::ostream* saida) const override
    {
        *saida << "does not report the failed check `" << expressao << "' in "
               << ficheiro;
    }

  private:
    std::string ficheiro;
    std::string expressao;
};

inline testing::Matcher<std::string const&> falhaEm(std::string ficheiro,
                                                    std::string expressao)
{
    return testing::MakeMatcher(
        new FalhaEm(std::move(ficheiro), std::move(expressao)));
}

#endif
