#pragma once

#include "core/db/passo_gravacao.h"

#include <QString>

#include <map>
#include <utility>

namespace arv::lancamentos {

// The writers of the money road that a screen's save runs through the posting
// engine and the settlement chain.
enum class Escritor {
    RegistroDespesa,     // FIN_DESPESA_ARQLDESP
    Despesa,             // FIN_DESPESA
    Duplicata,           // FIN_DESPESA_DUPLICATA
    VinculoContabil,     // fiscal_contabil_arqlcdf
    NfseTerceiro,        // fiscal_arqlf_nfseter_terceiro
    Receita,             // FIN_RECEITA
    Fatura,              // FIN_RECEITA_FATURA
    OrigemFilial,        // fin_receita_arqlancamento_filial
    RegistroReceita,     // fin_receita_arqlancamento
    NotaFatura,          // fin_receita_nffatura
    Ajuste,              // FIN_AJUSTE of a bill settled in a batch
    AjusteDuplicata,     // the bill's accumulated adjustment
    Operacao,            // fin_conta_opcx
    Saque,               // FIN_CONTA_MOVE_SAQUE
    Deposito,            // FIN_CONTA_MOVE_DEPO
    Baixa,               // fin_conta_opcx_baixa
    DuplicataBaixada,    // fin_despesa_duplicata_baixa
    FaturaBaixada,       // fin_receita_fatura_baixa
    Movimento,           // FIN_CONTA_MOVE
    TituloDaBaixa,       // fin_conta_opcx_baixa_ARQDADOS
};

// A writer's tag and name in the error registry: its tag written out whole, or a
// procedure of the form of the save's step marker.
struct NomeDoEscritor {
    QString etiqueta;
    QString nome;
    int procedimento = 0;

    static NomeDoEscritor de(const char *etiqueta, const char *nome)
    {
        return {QString::fromLatin1(etiqueta), QString::fromLatin1(nome), 0};
    }
    static NomeDoEscritor doFormulario(int procedimento, const char *nome)
    {
        return {QString(), QString::fromLatin1(nome), procedimento};
    }
};

// The payable's record, payable and bills as the posting screen names them; the
// screens whose payables were copied from it keep these names.
std::map<Escritor, NomeDoEscritor> nomesDaDespesaDoLancamento();

// The tags and names under which the writers of the save now running record a
// failure, as the screen that runs it knows them (its writers carry tags copied
// from other screens). The screen's data function sets them for one save, on
// the save's own step marker; the engine and the chain mark their writers with
// them. A writer the screen does not name stays under the caller's tag.
class NomesDosEscritores {
public:
    NomesDosEscritores(db::PassoDaGravacao &passo, std::map<Escritor, NomeDoEscritor> nomes);
    ~NomesDosEscritores();
    NomesDosEscritores(const NomesDosEscritores &) = delete;
    NomesDosEscritores &operator=(const NomesDosEscritores &) = delete;

    // The names of the save running on this thread, or none.
    static NomesDosEscritores *atuais();

    // A run again of the save's unit starts with no writer running.
    void recomecar() { passo_.recomecar(); }

    template <typename F>
    decltype(auto) em(Escritor e, F &&escritor)
    {
        const auto it = nomes_.find(e);
        if (it == nomes_.end())
            return std::forward<F>(escritor)();
        if (it->second.etiqueta.isEmpty())
            return passo_.em(it->second.procedimento, it->second.nome, std::forward<F>(escritor));
        return passo_.em(it->second.etiqueta, it->second.nome, std::forward<F>(escritor));
    }

private:
    db::PassoDaGravacao &passo_;
    std::map<Escritor, NomeDoEscritor> nomes_;
    NomesDosEscritores *anteriores_;
};

// Runs one writer under the name the running save gives it, if any.
template <typename F>
decltype(auto) comoEscritor(Escritor e, F &&escritor)
{
    if (NomesDosEscritores *n = NomesDosEscritores::atuais())
        return n->em(e, std::forward<F>(escritor));
    return std::forward<F>(escritor)();
}

} // namespace arv::lancamentos
