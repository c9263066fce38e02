// Behaviour of ListaDeDouble and its iterators, and the contract checks a
// caller can trip.
#include "lista_de_double.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "espera_lista.hpp"
#include "falha_em.hpp"
#include "observa_lista.hpp"

namespace {

using Iterador = ListaDeDouble::Iterador;
using IteradorConstante = ListaDeDouble::IteradorConstante;

// Checks the contents, link addresses and iterator positions that list operations leave behind,
// and that misuse stops the program with the expected message. Most tests build a list from a
// std::vector with listaCom, perform the operation and compare the result with a vector through
// esperaItens; where links must move or be replaced, elosDe records their addresses before and
// after. The misuse tests collect calls in a table and pass it to esperaQueMorram. Throughout,
// inicio() and fim() are sentinel positions before the first item and after the last, so an empty
// list has primeiro() at fim() and ultimo() at inicio().
std::vector<double> const abertura = {1.1, 2.12, 3.123, 4.1234};

// The file name expected in each failure message, which ties the death tests to the header holding
// the checks.
std::string const impl = "lista_de_double_impl.hpp";

// A named misuse of a list and the check that must stop it.
struct Violacao {
    char const* nome;
    // A std::function because the actions capture the test's lists by reference; the table must
    // therefore be used while those lists live.
    std::function<void()> accao;
    // The text of the failing condition. It is matched against the message, so rewording a check
    // means changing the texts here too.
    char const* expressao;
};

void esperaQueMorram(std::vector<Violacao> const& violacoes)
{
    for (auto const& violacao : violacoes) {
        SCOPED_TRACE(violacao.nome);
        // EXPECT_DEATH runs the action in a child process, so the lists here are not altered and
        // the next row starts from the same state. A death with a different message also fails,
        // which tells the intended check from another one that happens to fire.
        EXPECT_DEATH(violacao.accao(), falhaEm(impl, violacao.expressao));
    }
}

// Core and end operations

TEST(ListaNova, EstaVaziaComAsPontasLigadas)
{
    // Constant, so this test goes through the constant forms of the position functions.
    ListaDeDouble const lista;

    esperaItens(lista, {});
    EXPECT_TRUE(lista.primeiro() == lista.fim());
    EXPECT_TRUE(lista.ultimo() == lista.inicio());
    EXPECT_TRUE(lista.inicio() != lista.fim());
    // With no items between them, one step leads from either sentinel straight to the other, which
    // checks the links in both directions.
    EXPECT_TRUE(++lista.inicio() == lista.fim());
    EXPECT_TRUE(--lista.fim() == lista.inicio());
}

TEST(ListaPontas, OrdemDasInsercoes)
{
    struct Caso {
        char const* nome;
        std::vector<std::pair<bool, double>> insercoes; // true: at the front
        std::vector<double> esperados;
    };
    // The interleaved row grows as {2.12}, {2.12, 3.123}, {1.1, 2.12, 3.123} and then the four
    // opening items, so each end is used while the other is already occupied.
    std::vector<Caso> const casos = {
        {"one at the front", {{true, 7.5}}, {7.5}},
        {"one at the back", {{false, 7.5}}, {7.5}},
        {"front a then b", {{true, 1.0}, {true, 2.0}}, {2.0, 1.0}},
        {"back a then b", {{false, 1.0}, {false, 2.0}}, {1.0, 2.0}},
        {"interleaved",
         {{true, 2.12}, {false, 3.123}, {true, 1.1}, {false, 4.1234}},
         abertura},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ListaDeDouble lista;
        for (auto const& [na_frente, item] : caso.insercoes)
            na_frente ? lista.poeNaFrente(item) : lista.poeAtras(item);
        esperaItens(lista, caso.esperados);
    }
}

TEST(ListaPontas, InsereUmItemDaPropriaLista)
{
    ListaDeDouble lista = listaCom({1.0, 2.0});

    // tras() yields a reference into the list being changed, so the insertion must read the right
    // value while relinking. {1.0, 2.0} becomes {2.0, 1.0, 2.0}, and the next line appends the new
    // front, 2.0.
    lista.poeNaFrente(lista.tras());
    lista.poeAtras(lista.frente());

    esperaItens(lista, {2.0, 1.0, 2.0, 2.0});
}

TEST(ListaPontas, EscreveAtravesDeFrenteETras)
{
    ListaDeDouble lista = listaCom({5.0});

    // In a one-item list both ends name the same item, so a write through frente() is read back
    // through tras().
    lista.frente() = 6.0;
    EXPECT_EQ(lista.tras(), 6.0);

    lista.poeAtras(7.0);
    // After the append the two ends are different items, and each write must reach only its own.
    lista.tras() = 8.0;
    lista.frente() = 9.0;

    esperaItens(lista, {9.0, 8.0});
}

TEST(ListaPontas, TiraAteVaziaEVoltaAEncher)
{
    for (bool const pela_frente : {true, false}) {
        SCOPED_TRACE(pela_frente ? "tiraDaFrente" : "tiraDeTras");
        ListaDeDouble lista = listaCom(abertura);
        // A vector shortened in step with the list serves as the model after each removal.
        std::vector<double> esperados = abertura;
        while (not esperados.empty()) {
            if (pela_frente) {
                lista.tiraDaFrente();
                esperados.erase(esperados.begin());
            } else {
                lista.tiraDeTras();
                esperados.pop_back();
            }
            esperaItens(lista, esperados);
        }
        // Removing the last item must join the two sentinels again.
        EXPECT_TRUE(lista.primeiro() == lista.fim());
        EXPECT_TRUE(lista.ultimo() == lista.inicio());

        // Filling from both ends shows that the emptied list is still properly linked in both
        // directions.
        lista.poeAtras(3.0);
        lista.poeNaFrente(2.0);
        esperaItens(lista, {2.0, 3.0});
    }
}

TEST(ListaPontas, EsvaziaListasVaziasECheias)
{
    for (auto const& itens :
         {std::vector<double>{}, std::vector<double>{1.0}, abertura}) {
        SCOPED_TRACE(itens.size());
        ListaDeDouble lista = listaCom(itens);
        lista.esvazia();
        esperaItens(lista, {});
        // esvazia keeps the sentinels and leaves them adjacent, also when there was nothing to
        // remove.
        EXPECT_TRUE(++lista.inicio() == lista.fim());

        lista.poeNaFrente(4.0);
        lista.poeAtras(5.0);
        esperaItens(lista, {4.0, 5.0});
    }
}

TEST(ListaPontasMorte, ListaVaziaNaoTemPontas)
{
    ListaDeDouble lista;
    // A constant reference to the same list selects the constant overloads, whose checks are
    // tested separately.
    ListaDeDouble const& constante = lista;
    esperaQueMorram({
        {"frente() const", [&] { (void)constante.frente(); },
         "not estaVazia()"},
        {"tras() const", [&] { (void)constante.tras(); }, "not estaVazia()"},
        {"frente()", [&] { (void)lista.frente(); }, "not estaVazia()"},
        {"tras()", [&] { (void)lista.tras(); }, "not estaVazia()"},
        {"tiraDaFrente()", [&] { lista.tiraDaFrente(); }, "not estaVazia()"},
        {"tiraDeTras()", [&] { lista.tiraDeTras(); }, "not estaVazia()"},
    });
}

// Iterators

TEST(Iteradores, PercorremNosDoisSentidos)
{
    // Sizes 0, 1 and 4: no step at all, a first item that is also the last, and the general case.
    for (auto const& itens :
         {std::vector<double>{}, std::vector<double>{1.0}, abertura}) {
        SCOPED_TRACE(itens.size());
        ListaDeDouble lista = listaCom(itens);

        std::vector<double> vistos;
        Iterador i = lista.primeiro();
        for (; i != lista.fim(); ++i)
            vistos.push_back(*i);
        EXPECT_EQ(vistos, itens);

        int passos = 0;
        // The backward walk ends at inicio(), not at primeiro(); stopping at the latter would miss
        // the first item.
        for (Iterador j = lista.ultimo(); j != lista.inicio(); --j)
            ++passos;
        EXPECT_EQ(passos, lista.comprimento());

        // ++ from inicio() is primeiro(), -- from fim() is ultimo().
        EXPECT_TRUE(++lista.inicio() == lista.primeiro());
        EXPECT_TRUE(--lista.fim() == lista.ultimo());

        ListaDeDouble const& constante = lista;
        vistos.clear();
        // The items are met from last to first and each is put at the front of vistos, so the
        // result is in list order again. This walk also exercises postfix --.
        for (IteradorConstante k = constante.ultimo(); k != constante.inicio();
             k--)
            vistos.insert(vistos.begin(), *k);
        EXPECT_EQ(vistos, itens);
    }
}

TEST(Iteradores, UmItemEPrimeiroEUltimo)
{
    ListaDeDouble lista = listaCom({3.0});
    EXPECT_TRUE(lista.primeiro() == lista.ultimo());
    EXPECT_TRUE(lista.primeiro() != lista.fim());
}

template <class I, class L> void verificaPrefixosEPosfixos(L& lista)
{
    I i = lista.primeiro();
    // Equal addresses mean that a reference to i came back and not a copy. The two steps cancel
    // out, leaving i on the first item.
    EXPECT_EQ(&++i, &i) << "prefix ++ yields the iterator itself";
    EXPECT_EQ(&--i, &i) << "prefix -- yields the iterator itself";

    // Both steps must act on i. If the inner ++ returned a copy, the outer one would move that
    // copy and i would stop at 2.12 instead of 3.123.
    ++(++i);
    EXPECT_EQ(*i, 3.123);
    --(--i);
    EXPECT_EQ(*i, 1.1);

    // The postfix form returns the position before the step: antes stays on 1.1 while i goes on to
    // 2.12.
    I const antes = i++;
    EXPECT_EQ(*antes, 1.1);
    EXPECT_EQ(*i, 2.12);
    I const depois = i--;
    EXPECT_EQ(*depois, 2.12);
    EXPECT_EQ(*i, 1.1);
}

TEST(Iteradores, PrefixosDaoOProprioEPosfixosACopia)
{
    ListaDeDouble lista = listaCom(abertura);
    verificaPrefixosEPosfixos<Iterador>(lista);
    // The cast makes L a constant list, so primeiro() is called in its constant form.
    verificaPrefixosEPosfixos<IteradorConstante>(
        static_cast<ListaDeDouble const&>(lista));
}

TEST(Iteradores, EscreveAtravesDoIterador)
{
    ListaDeDouble lista = listaCom(abertura);

    *lista.primeiro() = -1.0;
    *lista.ultimo() = -4.0;
    // The writes above go through temporary iterators and this one through a named iterator that
    // has moved. The third item is not written and must keep its value.
    Iterador i = lista.primeiro();
    ++i;
    *i = -2.0;

    esperaItens(lista, {-1.0, -2.0, 3.123, -4.0});
}

TEST(Iteradores, ConstanteFeitoDeIteradorEIgualDosDoisLados)
{
    ListaDeDouble lista = listaCom(abertura);
    // The loop has no condition because fim() itself must be tested too; it breaks there, since
    // another ++ would trip the check. With four items it covers six positions, both sentinels
    // included.
    for (Iterador i = lista.inicio();; ++i) {
        IteradorConstante const c = i;
        EXPECT_TRUE(c == i);
        EXPECT_TRUE(i == c);
        EXPECT_FALSE(c != i);
        EXPECT_FALSE(i != c);
        if (i != lista.fim()) {
            // A neighbouring position gives the unequal case, again with each type on either side.
            // It exists only before fim().
            IteradorConstante seguinte = c;
            ++seguinte;
            EXPECT_TRUE(seguinte != i);
            EXPECT_TRUE(i != seguinte);
            EXPECT_FALSE(seguinte == i);
            EXPECT_FALSE(i == seguinte);
        } else {
            break;
        }
    }
}

TEST(IteradoresMorte, LimitesDaLista)
{
    ListaDeDouble vazia;
    ListaDeDouble cheia = listaCom(abertura);
    ListaDeDouble const& vazia_c = vazia;
    ListaDeDouble const& cheia_c = cheia;
    // Two conditions cover the table: dereferencing or stepping back at inicio() breaks the first,
    // dereferencing or stepping forward at fim() the second. In an empty list primeiro() is fim(),
    // so dereferencing it reports the second.
    char const* const antes = "*this != lista_associada->inicio()";
    char const* const depois = "*this != lista_associada->fim()";
    esperaQueMorram({
        {"*inicio()", [&] { (void)*cheia.inicio(); }, antes},
        {"*fim()", [&] { (void)*cheia.fim(); }, depois},
        {"*primeiro() of empty", [&] { (void)*vazia.primeiro(); }, depois},
        {"*inicio() const", [&] { (void)*cheia_c.inicio(); }, antes},
        {"*fim() const", [&] { (void)*cheia_c.fim(); }, depois},
        {"*primeiro() const of empty", [&] { (void)*vazia_c.primeiro(); },
         depois},
        {"++fim()", [&] { ++cheia.fim(); }, depois},
        {"fim()++", [&] { cheia.fim()++; }, depois},
        {"--inicio()", [&] { --cheia.inicio(); }, antes},
        {"inicio()--", [&] { cheia.inicio()--; }, antes},
        {"++fim() const", [&] { ++cheia_c.fim(); }, depois},
        {"fim()++ const", [&] { cheia_c.fim()++; }, depois},
        {"--inicio() const", [&] { --cheia_c.inicio(); }, antes},
        {"inicio()-- const", [&] { cheia_c.inicio()--; }, antes},
        {"++fim() of empty", [&] { ++vazia.fim(); }, depois},
        {"--inicio() of empty", [&] { --vazia.inicio(); }, antes},
    });
}

TEST(IteradoresMorte, ComparacaoEntreListas)
{
    for (bool const vazias : {true, false}) {
        SCOPED_TRACE(vazias ? "both empty" : "both full");
        // Two separate lists with equal contents, so only the list an iterator belongs to can tell
        // them apart. With no items the iterators compared are both at a sentinel, and the
        // comparison must still be refused, not answered with false.
        ListaDeDouble a = listaCom(vazias ? std::vector<double>{} : abertura);
        ListaDeDouble b = listaCom(vazias ? std::vector<double>{} : abertura);
        ListaDeDouble const& ac = a;
        ListaDeDouble const& bc = b;
        char const* const mesma =
            "lista_associada == outro_iterador.lista_associada";
        esperaQueMorram({
            {"Iterador == Iterador",
             [&] { (void)(a.primeiro() == b.primeiro()); }, mesma},
            {"Iterador != Iterador",
             [&] { (void)(a.primeiro() != b.primeiro()); }, mesma},
            {"Iterador == IteradorConstante",
             [&] { (void)(a.primeiro() == bc.primeiro()); }, mesma},
            {"Iterador != IteradorConstante",
             [&] { (void)(a.primeiro() != bc.primeiro()); }, mesma},
            {"IteradorConstante == Iterador",
             [&] { (void)(ac.primeiro() == b.primeiro()); }, mesma},
            {"IteradorConstante != Iterador",
             [&] { (void)(ac.primeiro() != b.primeiro()); }, mesma},
            {"IteradorConstante == IteradorConstante",
             [&] { (void)(ac.primeiro() == bc.primeiro()); }, mesma},
            {"IteradorConstante != IteradorConstante",
             [&] { (void)(ac.primeiro() != bc.primeiro()); }, mesma},
        });
    }
}

TEST(Iteradores, PassosPermitidosNasSentinelas)
{
    ListaDeDouble lista = listaCom(abertura);
    // A sentinel cannot be dereferenced, yet stepping from it towards the items is allowed:
    // inicio() leads to 1.1 and fim() back to 4.1234.
    Iterador i = lista.inicio();
    ++i;
    EXPECT_EQ(*i, 1.1);
    Iterador j = lista.fim();
    --j;
    EXPECT_EQ(*j, 4.1234);
}

// Editing at positions

TEST(ListaInsercao, AntesDeCadaPosicao)
{
    // Position k: the k-th item, k == size being fim().
    for (std::size_t k = 0; k <= abertura.size(); ++k) {
        // Both overloads of insereAntes must behave alike at each of the five positions.
        for (bool const constante : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "position " << k
                         << (constante ? " IteradorConstante" : " Iterador"));
            ListaDeDouble lista = listaCom(abertura);
            Iterador i = lista.primeiro();
            for (std::size_t passo = 0; passo != k; ++passo)
                ++i;

            if (constante) {
                // A converted copy is passed, while i remains the iterator whose position is
                // checked after the insertion.
                IteradorConstante const c = i;
                lista.insereAntes(c, 10.10);
            } else {
                lista.insereAntes(i, 10.10);
            }

            std::vector<double> esperados = abertura;
            // The vector's iterator arithmetic takes a signed offset, hence the cast.
            esperados.insert(esperados.begin() + static_cast<long>(k), 10.10);
            esperaItens(lista, esperados);
            // The iterator stays on its link; one step back is the new item.
            if (k != abertura.size())
                EXPECT_EQ(*i, abertura[k]);
            else
                EXPECT_TRUE(i == lista.fim());
            --i;
            EXPECT_EQ(*i, 10.10);
        }
    }
}

TEST(ListaInsercao, AntesDoFimDeUmaListaVazia)
{
    ListaDeDouble lista;
    // In an empty list fim() is a valid place to insert before, and the item becomes both first
    // and last.
    lista.insereAntes(lista.fim(), 1.5);
    esperaItens(lista, {1.5});

    ListaDeDouble outra;
    // After the swap outra holds 1.5, and an iterator obtained from it must belong to outra, or
    // the insertion would be refused. Putting 0.5 before 1.5 gives {0.5, 1.5}.
    lista.trocaCom(outra);
    outra.insereAntes(outra.primeiro(), 0.5);
    esperaItens(outra, {0.5, 1.5});
}

TEST(ListaRemocao, PorVariavelAvancaOIterador)
{
    for (bool const constante : {false, true}) {
        SCOPED_TRACE(constante ? "IteradorConstante&" : "Iterador&");
        ListaDeDouble lista = listaCom({1.1, 10.10, 2.12, 3.123, 4.1234});
        Iterador i = lista.primeiro();
        ++i;
        ++i;
        if (constante) {
            // Once c has removed 2.12, i still refers to the link that is gone, so only c may be
            // used from there on.
            IteradorConstante c = i;
            lista.remove(c);
            EXPECT_EQ(*c, 3.123);
        } else {
            // Passed by non-constant reference, the iterator is moved on to the item after the
            // removed one: from 2.12 to 3.123. This is what lets a loop remove items as it goes.
            lista.remove(i);
            EXPECT_EQ(*i, 3.123);
        }
        esperaItens(lista, {1.1, 10.10, 3.123, 4.1234});
    }
}

TEST(ListaRemocao, DoUltimoLevaAoFim)
{
    ListaDeDouble lista = listaCom({1.0, 2.0});
    Iterador i = lista.ultimo();
    lista.remove(i);
    // There is no following item, so the iterator comes to rest on the final sentinel, which is
    // never removed.
    EXPECT_TRUE(i == lista.fim());

    // Only 1.0 is left, so this removal also empties the list.
    IteradorConstante c = lista.ultimo();
    lista.remove(c);
    EXPECT_TRUE(c == lista.fim());
    esperaItens(lista, {});
}

TEST(ListaRemocao, PorObjetoConstanteOuTemporario)
{
    ListaDeDouble lista = listaCom({1.0, 2.0, 3.0, 4.0, 5.0});
    Iterador i = lista.primeiro();
    ++i;
    Iterador const jc = i;            // on 2.0
    IteradorConstante const ic = ++i; // on 3.0
    ++i;                              // on 4.0, the caller's own iterator

    // A constant iterator object cannot be moved on, so after the call it refers to a removed link
    // and must not be used again. The list goes from five items to {1.0, 3.0, 4.0, 5.0}, and then
    // to {1.0, 4.0, 5.0}.
    lista.remove(jc);
    lista.remove(ic);
    esperaItens(lista, {1.0, 4.0, 5.0});
    // Removing the neighbours of an item does not disturb an iterator that is on it.
    EXPECT_EQ(*i, 4.0);

    // Temporaries reach the constant-reference forms.
    lista.remove(lista.primeiraOcorrenciaDe(5.0));
    lista.remove(IteradorConstante(lista.primeiro()));
    esperaItens(lista, {4.0});
    // With 5.0 and 1.0 removed as well, the link i has been on since the start is now the first.
    EXPECT_TRUE(i == lista.primeiro());
}

TEST(ListaRemocao, IteradorConstanteDeListaModificavelEdita)
{
    ListaDeDouble lista = listaCom(abertura);
    // An IteradorConstante forbids writing to the item, not editing the list; insertion and
    // removal need only a modifiable list.
    IteradorConstante c = lista.primeiro();
    // The new item goes in front and c stays on 1.1, so the removal that follows takes 1.1 and
    // leaves c on 2.12.
    lista.insereAntes(c, 0.5);
    lista.remove(c);
    EXPECT_EQ(*c, 2.12);
    esperaItens(lista, {0.5, 2.12, 3.123, 4.1234});
}

TEST(ListaEdicaoMorte, PosicoesRecusadas)
{
    ListaDeDouble lista = listaCom(abertura);
    ListaDeDouble vazia;
    ListaDeDouble const& lista_c = lista;
    ListaDeDouble const& vazia_c = vazia;
    // Both insereAntes and remove refuse inicio(), because nothing can go before the initial
    // sentinel. Only remove refuses fim(), since inserting before fim() is a plain append.
    char const* const inicio = "iterador != inicio()";
    char const* const fim = "iterador != fim()";
    // A failed backward search returns inicio(), so using it directly as an insertion position is
    // refused. In the rows on an empty list primeiro() is fim(), which is why they expect the
    // second text.
    esperaQueMorram({
        {"insereAntes(Iterador inicio())",
         [&] { lista.insereAntes(lista.inicio(), 1.0); }, inicio},
        {"insereAntes(IteradorConstante inicio())",
         [&] { lista.insereAntes(lista_c.inicio(), 1.0); }, inicio},
        {"insereAntes(inicio()) of empty",
         [&] { vazia.insereAntes(vazia.inicio(), 1.0); }, inicio},
        {"insereAntes(failed last search)",
         [&] { lista.insereAntes(lista.ultimaOcorrenciaDe(9.0), 1.0); },
         inicio},
        {"remove(Iterador& inicio())",
         [&] {
             // A named iterator is needed to reach the non-constant reference overload; the rows
             // that pass a call's result directly reach the constant-reference one.
             Iterador i = lista.inicio();
             lista.remove(i);
         },
         inicio},
        {"remove(IteradorConstante& inicio())",
         [&] {
             IteradorConstante i = lista_c.inicio();
             lista.remove(i);
         },
         inicio},
        {"remove(Iterador const& inicio())",
         [&] { lista.remove(lista.inicio()); }, inicio},
        {"remove(IteradorConstante const& inicio())",
         [&] { lista.remove(lista_c.inicio()); }, inicio},
        {"remove(inicio()) of empty", [&] { vazia.remove(vazia.inicio()); },
         inicio},
        {"remove(Iterador& fim())",
         [&] {
             Iterador i = lista.fim();
             lista.remove(i);
         },
         fim},
        {"remove(IteradorConstante& fim())",
         [&] {
             IteradorConstante i = lista_c.fim();
             lista.remove(i);
         },
         fim},
        {"remove(Iterador const& fim())", [&] { lista.remove(lista.fim()); },
         fim},
        {"remove(IteradorConstante const& fim())",
         [&] { lista.remove(lista_c.fim()); }, fim},
        {"remove(Iterador& primeiro()) of empty",
         [&] {
             Iterador i = vazia.primeiro();
             vazia.remove(i);
         },
         fim},
        {"remove(IteradorConstante& primeiro()) of empty",
         [&] {
             IteradorConstante i = vazia_c.primeiro();
             vazia.remove(i);
         },
         fim},
        {"remove(Iterador const& primeiro()) of empty",
         [&] { vazia.remove(vazia.primeiro()); }, fim},
        {"remove(IteradorConstante const& primeiro()) of empty",
         [&] { vazia.remove(vazia_c.primeiro()); }, fim},
    });
}

TEST(ListaEdicaoMorte, IteradorDeOutraLista)
{
    ListaDeDouble lista = listaCom(abertura);
    // The same contents as lista, so the refusal can only come from the iterator's owner and not
    // from a value.
    ListaDeDouble outra = listaCom(abertura);
    ListaDeDouble const& outra_c = outra;
    char const* const mesma = "this == iterador.lista()";
    // Whatever it refers to, even a sentinel, the list is checked first.
    esperaQueMorram({
        {"insereAntes(Iterador)",
         [&] { lista.insereAntes(outra.primeiro(), 1.0); }, mesma},
        {"insereAntes(IteradorConstante)",
         [&] { lista.insereAntes(outra_c.primeiro(), 1.0); }, mesma},
        {"insereAntes(Iterador inicio())",
         [&] { lista.insereAntes(outra.inicio(), 1.0); }, mesma},
        {"remove(Iterador&)",
         [&] {
             Iterador i = outra.primeiro();
             lista.remove(i);
         },
         mesma},
        {"remove(IteradorConstante&)",
         [&] {
             IteradorConstante i = outra_c.primeiro();
             lista.remove(i);
         },
         mesma},
        {"remove(Iterador const&)", [&] { lista.remove(outra.primeiro()); },
         mesma},
        {"remove(IteradorConstante const&)",
         [&] { lista.remove(outra_c.primeiro()); }, mesma},
        {"remove(Iterador const& fim())", [&] { lista.remove(outra.fim()); },
         mesma},
    });
}

// Searches

TEST(ListaProcura, PrimeiraEUltimaOcorrencia)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        char const* nome;
        std::vector<double> itens;
        double procurado;
        int primeira; // index from the front; -1: not found
        int ultima;
    };
    // The search compares with plain ==. 0.1 + 0.2 differs from 0.3 in its last bits and is not
    // found, NaN is unequal even to itself, and 0.0 equals -0.0. In the first repeated row 5.0 is
    // at indices 0, 2 and 4, so the two searches must return 0 and 4.
    std::vector<Caso> const casos = {
        {"empty", {}, 1.0, -1, -1},
        {"single occurrence", abertura, 3.123, 2, 2},
        {"repeated", {5.0, 1.0, 5.0, 2.0, 5.0, 3.0}, 5.0, 0, 4},
        {"repeated inside", {1.0, 7.0, 2.0, 7.0, 3.0}, 7.0, 1, 3},
        {"absent", abertura, 9.0, -1, -1},
        {"close but not equal", {0.1 + 0.2}, 0.3, -1, -1},
        {"NaN matches nothing", {1.0, nan, 2.0}, nan, -1, -1},
        {"zero finds negative zero", {1.0, -0.0, 2.0}, 0.0, 1, 1},
        {"negative zero finds zero", {0.0, 1.0, 0.0}, -0.0, 0, 2},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ListaDeDouble lista = listaCom(caso.itens);
        ListaDeDouble const& constante = lista;

        // Finds an index by counting steps from the front. The position must be an item or fim():
        // inicio() would never be met, and the walk would trip the check when stepping past fim().
        // That is why failed searches are compared with the sentinels below instead.
        auto const indiceDe = [&](IteradorConstante posicao) {
            int indice = 0;
            for (IteradorConstante i = constante.primeiro(); i != posicao; ++i)
                ++indice;
            return indice;
        };

        IteradorConstante const primeira_c =
            constante.primeiraOcorrenciaDe(caso.procurado);
        IteradorConstante const ultima_c =
            constante.ultimaOcorrenciaDe(caso.procurado);
        // The same searches on the modifiable list yield an Iterador, and both forms must agree on
        // the position.
        Iterador const primeira = lista.primeiraOcorrenciaDe(caso.procurado);
        Iterador const ultima = lista.ultimaOcorrenciaDe(caso.procurado);

        EXPECT_TRUE(primeira == primeira_c);
        EXPECT_TRUE(ultima == ultima_c);
        // Each search fails at the sentinel where its walk ends: fim() going forward, inicio()
        // going backward.
        if (caso.primeira < 0) {
            EXPECT_TRUE(primeira_c == constante.fim());
            EXPECT_TRUE(ultima_c == constante.inicio());
        } else {
            EXPECT_EQ(indiceDe(primeira_c), caso.primeira);
            EXPECT_EQ(indiceDe(ultima_c), caso.ultima);
        }
    }
}

TEST(ListaProcura, ResultadoVaiDirectoParaInsereAntes)
{
    ListaDeDouble lista = listaCom(abertura);
    lista.insereAntes(lista.primeiraOcorrenciaDe(3.123), 21.121);
    esperaItens(lista, {1.1, 2.12, 21.121, 3.123, 4.1234});

    // 99.0 is absent, so the search gives fim() and the insertion becomes an append.
    lista.insereAntes(lista.primeiraOcorrenciaDe(99.0), 5.0);
    esperaItens(lista, {1.1, 2.12, 21.121, 3.123, 4.1234, 5.0});

    // 1.1 occurs once and is the first item, so the backward search leads to an insertion at the
    // front.
    lista.insereAntes(lista.ultimaOcorrenciaDe(1.1), 0.5);
    esperaItens(lista, {0.5, 1.1, 2.12, 21.121, 3.123, 4.1234, 5.0});
}

// Whole-list operations

TEST(ListaCopia, EProfunda)
{
    for (auto const& itens :
         {std::vector<double>{}, std::vector<double>{1.0}, abertura}) {
        SCOPED_TRACE(itens.size());
        ListaDeDouble const original = listaCom(itens);
        ListaDeDouble copia = original;
        esperaItens(copia, itens);

        // No link is shared.
        for (double const* elo : elosDe(copia))
            for (double const* outro : elosDe(original))
                EXPECT_NE(elo, outro);

        // Changes at both ends of the copy must not show in the original. When the original is
        // empty the front removal is skipped, which leaves the 9.0 just appended in the copy.
        copia.poeAtras(9.0);
        if (not itens.empty())
            copia.tiraDaFrente();
        esperaItens(original, itens);
    }
}

TEST(ListaAtribuicao, CopiaOsItensParaElosNovos)
{
    ListaDeDouble lista = listaCom({7.0, 8.0});
    ListaDeDouble const modelo = listaCom(abertura);

    lista = modelo;
    esperaItens(lista, abertura);
    esperaItens(modelo, abertura);

    // Shortening the target after the assignment shows that the model does not share its links.
    lista.tiraDeTras();
    esperaItens(modelo, abertura);
}

TEST(ListaAtribuicao, AtribuicaoASiMesmaSubstituiCadaElo)
{
    ListaDeDouble lista = listaCom(abertura);
    // Addresses of links that the assignment will free: they are compared below but never
    // followed.
    std::vector<double const*> const antes = elosDe(lista);

    ListaDeDouble const& mesma = lista; // through a name: self-assignment
    // The result is kept as a reference so that the test can check that the assignment returns the
    // list itself and not a copy.
    ListaDeDouble& resultado = (lista = mesma);

    EXPECT_EQ(&resultado, &lista);
    esperaItens(lista, abertura);
    // The copy is made while the old links still live: no address repeats.
    for (double const* elo : elosDe(lista))
        for (double const* antigo : antes)
            EXPECT_NE(elo, antigo);
}

TEST(ListaConcatenacao, ComOutraEConsigoMesma)
{
    ListaDeDouble lista = listaCom({1.1});
    // The argument is the list being extended. Its contents must be taken before it grows, so one
    // item becomes exactly two.
    ListaDeDouble& resultado = (lista += lista);
    EXPECT_EQ(&resultado, &lista);
    esperaItens(lista, {1.1, 1.1});

    ListaDeDouble outra = listaCom(abertura);
    ListaDeDouble const argumento = listaCom({5.0, 6.0});
    outra += argumento;
    esperaItens(outra, {1.1, 2.12, 3.123, 4.1234, 5.0, 6.0});
    esperaItens(argumento, {5.0, 6.0});

    // A temporary empty list as argument adds nothing and is accepted through the constant
    // reference.
    outra += ListaDeDouble();
    esperaItens(outra, {1.1, 2.12, 3.123, 4.1234, 5.0, 6.0});
}

TEST(ListaTransferencia, MoveOsElosParaOFim)
{
    struct Caso {
        char const* nome;
        std::vector<double> destino;
        std::vector<double> fonte;
    };
    std::vector<Caso> const casos = {
        {"into an empty list", {}, abertura},
        {"after the target's items", {9.0, 8.0}, abertura},
        {"from an empty list", abertura, {}},
        {"both empty", {}, {}},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ListaDeDouble destino = listaCom(caso.destino);
        ListaDeDouble fonte = listaCom(caso.fonte);
        // The expected chain is recorded before the transfer: the target's addresses followed by
        // the source's.
        std::vector<double const*> elos = elosDe(destino);
        std::vector<double const*> const elos_da_fonte = elosDe(fonte);
        elos.insert(elos.end(), elos_da_fonte.begin(), elos_da_fonte.end());
        // For an empty target this is inicio(), from which one step after the transfer must lead
        // to the first item received.
        Iterador const ultimo_do_destino = destino.ultimo();

        destino.transfereDe(fonte);

        std::vector<double> esperados = caso.destino;
        esperados.insert(esperados.end(), caso.fonte.begin(), caso.fonte.end());
        esperaItens(destino, esperados);
        EXPECT_EQ(elosDe(destino), elos) << "the links themselves move";
        esperaItens(fonte, {});

        // The target's iterators stay valid.
        Iterador seguinte = ultimo_do_destino;
        ++seguinte;
        // With an empty source nothing was added behind the old last position, so the next step
        // lands on fim(). Otherwise it lands on the source's first item.
        if (caso.fonte.empty())
            EXPECT_TRUE(seguinte == destino.fim());
        else
            EXPECT_EQ(*seguinte, caso.fonte.front());

        // The source is a valid empty list that takes new items.
        fonte.poeAtras(1.0);
        fonte.poeNaFrente(0.0);
        esperaItens(fonte, {0.0, 1.0});
    }
}

TEST(ListaTransferencia, DeSiMesmaNaoMudaNada)
{
    ListaDeDouble lista = listaCom(abertura);
    std::vector<double const*> const elos = elosDe(lista);
    lista.transfereDe(lista);
    esperaItens(lista, abertura);
    // Equal addresses in the same order show that the links were neither copied nor detached and
    // reordered.
    EXPECT_EQ(elosDe(lista), elos);
}

TEST(ListaConcatenacao, IteradoresDoDestinoContinuamValidos)
{
    ListaDeDouble lista = listaCom(abertura);
    Iterador i = lista.ultimo();
    // The argument is a temporary, destroyed at the end of this statement, so the item appended
    // must not depend on it. From 4.1234 the iterator then steps to 5.0 and on to fim().
    lista += listaCom({5.0});
    ++i;
    EXPECT_EQ(*i, 5.0);
    ++i;
    EXPECT_TRUE(i == lista.fim());
}

TEST(ListaTroca, TrocaConteudosESiMesma)
{
    ListaDeDouble a = listaCom(abertura);
    ListaDeDouble b = listaCom({7.0});
    std::vector<double const*> const elos_a = elosDe(a);
    std::vector<double const*> const elos_b = elosDe(b);

    a.trocaCom(b);
    esperaItens(a, {7.0});
    esperaItens(b, abertura);
    // Each list now holds the other's links, so the swap exchanges chains and copies no items.
    EXPECT_EQ(elosDe(a), elos_b);
    EXPECT_EQ(elosDe(b), elos_a);

    b.trocaCom(b);
    esperaItens(b, abertura);
    EXPECT_EQ(elosDe(b), elos_a);

    ListaDeDouble vazia;
    // One side is empty: the items must all pass over, and b must be left linked well enough to
    // take a new item.
    vazia.trocaCom(b);
    esperaItens(vazia, abertura);
    esperaItens(b, {});
    b.poeAtras(1.0);
    esperaItens(b, {1.0});
}

// Stream output

TEST(ListaSaida, FormatoDoFluxo)
{
    struct Caso {
        char const* nome;
        std::vector<double> itens;
        int precisao; // 0: the stream's default
        char const* esperado;
    };
    // With the stream's default format, 0.0 prints as 0 and 1e21 in exponent form. With precision
    // 2, which counts significant digits here, 2.12 prints as 2.1 and 4.1234 as 4.1.
    std::vector<Caso> const casos = {
        {"empty", {}, 0, "()"},
        {"one item", {1.5}, 0, "(1.5)"},
        {"the opening items", abertura, 0, "(1.1,2.12,3.123,4.1234)"},
        {"negative and integral", {-2.0, 0.0, 1e21}, 0, "(-2,0,1e+21)"},
        {"precision 2", abertura, 2, "(1.1,2.1,3.1,4.1)"},
    };
    for (auto const& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::ostringstream saida;
        if (caso.precisao != 0)
            saida << std::setprecision(caso.precisao);
        // Recorded after the precision is set, so the comparison below covers only what writing
        // the list does to the stream.
        std::ios_base::fmtflags const formato = saida.flags();
        std::streamsize const precisao = saida.precision();

        std::ostream& resultado = saida << listaCom(caso.itens);

        // Returning the same stream is what allows << to be chained.
        EXPECT_EQ(&resultado, &saida);
        EXPECT_EQ(saida.str(), caso.esperado);
        EXPECT_EQ(saida.flags(), formato);
        EXPECT_EQ(saida.precision(), precisao);
    }
    std::ostringstream saida;
    saida << listaCom(abertura);
    // The items take 3 + 4 + 5 + 6 = 18 characters, the commas 3 and the parentheses 2, with no
    // space or line break.
    EXPECT_EQ(saida.str().size(), 23u);
}

TEST(ListaSaida, HonraANotacaoDoFluxo)
{
    std::ostringstream saida;
    // The stream's settings must apply to each item. 1.25 is exact in binary, and the expected
    // text rounds this tie to the even digit, 1.2. std::scientific then replaces the fixed
    // notation but keeps the precision of 1, so 1500.0 prints as 1.5e+03.
    saida << std::fixed << std::setprecision(1) << listaCom({1.25, 2.0}) << ' '
          << std::scientific << listaCom({1500.0});
    EXPECT_EQ(saida.str(), "(1.2,2.0) (1.5e+03)");
}

} // namespace
