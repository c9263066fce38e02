# The optional tools in the summary that ends the configure: each found or
# not (CONDICAO, a condition as if() takes it, its words separated by
# spaces), what it runs, and, when it is missing, why that is skipped.
include(FeatureSummary)
function(lista_pilha_ferramenta nome condicao testes porque)
  string(REPLACE " " ";" condicao "${condicao}")
  if(${condicao})
    add_feature_info(${nome} ON "${testes}")
  else()
    add_feature_info(${nome} OFF "${testes}: ${porque}")
  endif()
endfunction()
