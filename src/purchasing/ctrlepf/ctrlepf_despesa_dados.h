#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "purchasing/ctrlepf/impostos_ctrlepf.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Data of the outside-repair billing: the repairer's unbilled controls, the
// company's service-tax rates, the supplier's payment rule for services, and
// the posting of the repairer's service invoice.
namespace arv::compras {

using Codigo = std::optional<qint32>;

inline constexpr qint32 kPrcDespesaCtrlepf = 30104;
inline constexpr qint32 kPrcManutencaoCtrlepf = 30198;
// The screen's form number; the reversal's steps keep the tags of form 702.
inline constexpr qint32 kFormularioCtrlepf = 701;
inline constexpr qint32 kFormularioEstornoCtrlepf = 702;

// The search tab's filters; an empty text, an invalid date or a nullopt adds no
// condition.
struct FiltroCtrlepf {
    qint32 fornecedor = 0;        // CRS of the chosen repairer (required)
    QString nrDfRemessa;          // TXTDOCFISCAL: remittance NF-e number
    QDate dtRemessa;              // MSKDTDOCFISCAL
    QString nrNfr;                // TXTNR_NFR: return note number
    QDate dtNfr;                  // MSKDT_NFR
    QString ctrlInterno;          // TXTCTRLINTERNO
    QString seriePeca;            // TXTSERIE_PECA
    QString serialCliente;        // TXTSERIAL_CLIENTE
    Codigo nrCtrlepf;             // TXTNR_CTRLEPF
    Codigo nrRmt;                 // TXTNR_RMT
    Codigo rmx;                   // TXTRMX
    Codigo nrFiscal;              // TXTNR_FISCAL: the remittance's fiscal record
    Codigo nfe;                   // TXTNFE: the customer's entry note
    QDate dtNfe;                  // MSKDT_NFE: that note's date
    // The date widget on the remittance NF-e date, both ends included.
    QDate remessaDe, remessaAte;
    // CMBORDENAR: "Nr NFe Saida", "Data Emissão", "Ordem Serviço"; else the control number.
    QString ordem;
};

// One unbilled control, one row whatever its joined rows: the 25 cells of the
// result grid from column 1 on, and its value to bill.
struct ControleFaturavel {
    qint32 NR_CTRLEPF = 0;
    QStringList celulas;           // columns 1..24 as the grid shows them
    std::optional<texto::Dinheiro> vFATURA;
};

std::vector<ControleFaturavel> pesquisarControlesFaturaveis(const FiltroCtrlepf &f);
// Its statement, as the search runs it.
db::Consulta consultaControlesFaturaveis(const FiltroCtrlepf &f);

// The detail of one control with everything linked to it, one row per
// combination of its linked rows: the 27 cells as the detail grid shows them.
std::vector<QStringList> detalharControle(qint32 nrCtrlepf);
// The same rows for every control a payable billed (its live links), by control.
std::vector<QStringList> controlesDaDespesa(qint32 nrDespesa);

// The company's service-tax rates (Simples Nacional unless CRT is "3"); nullopt
// when the company has no live fiscal configuration or no rate row.
struct ConfiguracaoFiscal {
    QString CRT;
    AliquotasServico aliquotas;
    // Rates stored as null (PIS, COFINS, ISS, CSLL, IRPJ, INSS): shown as "0", taxed as 0.
    std::array<bool, 6> nulas{};
};
std::optional<ConfiguracaoFiscal> lerConfiguracaoFiscal(qint32 cRSS);
inline const QString kSemConfiguracaoFiscal =
    QStringLiteral("CONFIGURAÇÃO FISCAL DA EMPRESA NÃO LOCALIZADA - NÃO E POSSIVEL CALCULAR OS IMPOSTOS");

// The live supplier's payment rule for services with the catalogue names;
// nullopt when the supplier is not live.
struct RegraServico {
    Codigo tOPFI, fOPFI, OPFI, pOPFI;
    QString tipo, forma, operacao, prazo;
    Codigo TPAR;
};
std::optional<RegraServico> lerRegraServico(qint32 crs);

using db::FalhaDoPasso;

// Everything "&Concluir" writes from.
struct FaturaCtrlepf {
    qint32 PSE = 0;
    qint32 fornecedor = 0;        // CRS
    Codigo CMZ;
    std::vector<qint32> controles; // the selection grid's control numbers
    ImpostosServico impostos;      // the computation shown
    QString nrNfse;                // TXTNR_DF
    QDate dtNfse;                  // MSKDT_DF
    Codigo IDtRPS;
    Codigo cNopServ;
    QString descricao;             // TXTDESCRICAO_SERVICO
    QString observacao;            // TXTOBSERVACAO
    Codigo tOPFI, fOPFI, OPFI, pOPFI;
    int TPAR = 1;
    QDate vencimento;              // MSKDT_VCTO: the one due date of every bill
};

struct FaturaConcluida {
    bool gravada = false;
    std::optional<db::Aviso> aviso;
    qint32 RPS_TERC = 0;
    qint32 nLDesp = 0;
    qint32 NR_DESPESA = 0;
};

// The whole posting in one transaction, run again whole after a deadlock: the
// RPS record, the payable through the posting engine, the links, the NFS-e
// record, the billed controls, the supplier's last purchase and service credit
// (charged with the service value). A control already billed (or deleted) by
// the time it is marked undoes everything and says so. A database failure in one
// of its own steps comes out as FalhaDoPasso naming the step; one inside the
// posting engine as the engine's own error.
FaturaConcluida concluirFaturaCtrlepf(const FaturaCtrlepf &f, const db::Sessao &s);

} // namespace arv::compras
