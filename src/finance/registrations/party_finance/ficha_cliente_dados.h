#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "finance/registrations/operations/catalogo_opfi.h"
#include "finance/registrations/party_finance/ficha_parte_dados.h"

#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
struct Sessao;
}

namespace arv::cadastros {

// Registration status of a client that every save of its finance record writes.
inline constexpr qint32 SPS_CLIENTE_CADASTRO_FINANCEIRO = 823;

// The credit-analysis position that frees the billing types which need credit.
inline constexpr qint32 PAFCC_APROVADO = 1;

// One side of a client's stored billing terms (goods or services), with the names
// of its codes as the catalogues give them. NULL columns stay empty optionals.
// The term's code is the catalogue's: empty when the stored term has no row.
struct LadoFaturamentoCliente : OperacaoGuardada {
    db::Campo cTFC, nomeTFC;
    db::Campo cCTA, nomeConta;
    db::Campo IMPRBOL;
    db::Campo TFOP;
    db::Campo IDtFAT; // services only
};

// A client as its finance record screen shows it.
struct FichaCliente : CadastroParte {
    db::Campo PAFCC, analise, ConPGTO;
    db::Campo status;
    db::Campo cMFC, modelo;
    LadoFaturamentoCliente comercio, servico;

    // The name shown: the branch name for a branch, nothing when the legal name is empty.
    QString nomeMostrado() const;
};

// The client by its code, whatever the state of its rows; nothing when there is no client row.
std::optional<FichaCliente> lerFichaCliente(qint32 crs);

// Billing models, billing types, and the client's own lists, each with its key.
std::vector<ItemCatalogo> modelosFaturamento();
std::vector<ItemCatalogo> tiposFaturamento();
// Open current accounts (type 1, status 785) that take a client's payments.
std::vector<ItemCatalogo> contasCorrentes();

// Payment types that a billing type offers, in their order, with their keys.
// Billing types 2, 3, 5 and 6 need the approved credit position; a billing type
// without a rule of its own offers nothing.
struct RegraTipoFaturamento {
    bool exigeAprovado = false;
    bool temRegra = false;
    QString mensagem;               // appended after the billing type's name
    std::vector<ItemCatalogo> tipos;
};
enum class LadoCliente { Comercio, Servico };
RegraTipoFaturamento regraTipoFaturamento(qint32 cTFC, LadoCliente lado);

// The refusal of a billing type that needs credit, ending in the client's position name.
QString mensagemCreditoNaoAprovado(const QString &analise);

// What a save writes of one side: the whole side state, NULL where nothing is chosen.
struct TermosLadoCliente {
    std::optional<qint32> cTFC, OPFI, fOPFI, TPAR, pOPFI, cCTA, TFOP;
    std::optional<QString> IMPRBOL; // "S" or "N"
};

// Services invoicing kind: 2 industrialisation, 3 one NFS-e per note (attached), 4 one for several.
struct FaturamentoServico {
    qint32 IDtFAT = 0;
    QString AnNFSe;
};
std::optional<FaturamentoServico> faturamentoServicoDoCodigo(qint32 idtfat);

struct TermosCliente {
    std::optional<qint32> cMFC;
    TermosLadoCliente comercio, servico;
    std::optional<FaturamentoServico> faturamentoServico; // empty: the stored kind stays
    bool conPGTO = false;
};

// Saves a client's finance record in one transaction: the payment-forecast flag
// (only on the finance row the credit analysis made), both billing-terms rows
// (one per client, made live again when deleted), and the registration status
// 823 on the client and its finance row. The client is locked and read again first:
// a client no longer live is refused with its message.
db::Verificacao gravarFichaCliente(qint32 crs, const TermosCliente &termos, const db::Sessao &sessao);

// Marks both billing-terms rows of the client deleted, in one transaction.
void excluirTermosCliente(qint32 crs);

} // namespace arv::cadastros
