#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Data of the title adjustment screen: the search of open trade bills, the bill
// shown for adjustment, the party of the search, and the adjustment itself.
namespace arv::lancamentos {

// ---- search ----

// The search fields as the screen holds them (masked boxes with their masks).
struct FiltroTitulos {
    QString colunaData;    // CMBFILTRO: "Data Emissão", "Data Vencto", "Data NFe Saida", "Data NFFat"
    QString tipoData;      // CMBDATA: "DIA/MES/ANO", "MES/ANO", "ANO", "DIA/ANO", "DIA/MES", "PERIODO"
    QString data;          // MSKDATA in the kind's mask
    QString inicio, fim;   // MSKDATAINICIO, MSKDATAFIM
    bool comParte = false; // a party name is shown in CMBRAZAOSOCIAL
    QString IDtRS, CRS;    // LBLIDtRS, LBLCRS
    QString NR_NFFAT;      // TXTNR_NFFAT
    QString DT_NFFAT;      // MSKDT_NFFAT
    QString mDFat;         // LBLmDFat
    QString NR_DESPESA;    // TXTNR_DESPREC
    QString NR_DUPLICATA;  // TXTNR_DUPLFAT
    QString vDUPLICATA;    // TXTvDuplFat, Brazilian form
    QString DT_EM;         // MSKDT_EM
    QString DT_VCTO;       // MSKDT_VENCTO
    QString ordem;         // CMBORDENAR
};

// The statement of the search: open bills (status up to 735) of live postings,
// narrowed by every filled filter, every value bound. `limite` rows at most.
db::Consulta consultaTitulos(const FiltroTitulos &f, int limite);

// One bill of the result grid.
struct TituloListado {
    qint32 NR_DUPLICATA = 0;
    QString NR_PAR;
    std::optional<QString> razaoSocial; // nullopt: the posting names no party
    QDate DT_VCTO;
    std::optional<texto::Dinheiro> vDUPLICATA;
    QString moeda;
    std::optional<texto::Taxa> indice;
    std::optional<qint32> NR_NFFAT;
    QDate DT_NFFAT;
    QString tipoOpfi, formaOpfi, operacao;
    QString documento;
    std::optional<qint32> SPS;
    std::optional<qint32> NR_DESPESA;
    QString status;
};

struct ResultadoTitulos {
    std::vector<TituloListado> titulos;
    bool alemDoLimite = false; // more bills matched than the limit
};

// Reads one bill past the limit, so that the limit is told only when more matched.
ResultadoTitulos pesquisarTitulos(const FiltroTitulos &f, int limite);

// ---- the bill shown for adjustment ----

struct DuplicataExibida {
    qint32 NR_DUPLICATA = 0;
    std::optional<qint32> NR_DESPESA;
    QString NR_PAR;
    QDate DT_EM, DT_DUPLI, DT_VCTO, DT_PPGTO;
    std::optional<texto::Dinheiro> vDUPLICATA, vORIG, vACRE, vDESC;
    std::optional<qint32> SPS;
    QString documento, observacao;
    std::optional<QString> sacador; // the posting's party name
};

// A live bill of a live posting; nullopt when there is none.
std::optional<DuplicataExibida> lerDuplicata(qint32 NR_DUPLICATA);

// ---- party of the search ----

struct ParteTitulo {
    QString CRS, IDtRS, IDcRS, razaoSocial;
    std::optional<QString> CMZ; // clients and suppliers: the head office's code
};

// The party of a type (its SIS_RS_IDTIPO text) whose name is the one listed, branches
// left out; nullopt when none has it.
std::optional<ParteTitulo> localizarParte(const QString &tipoRS, const QString &nome);

// Codes of the adjustment type and reason by their texts; 0 when none.
qint32 codigoTipoAjuste(const QString &tipo);
// Among the reasons of the type chosen: two types may list one reason text.
qint32 codigoJustificativa(const QString &justificativa, const QString &tipo);

// Model code of an invoice note by its listed name; 0 when none.
qint32 codigoModeloNota(const QString &modelo);

// ---- the adjustment ----

// Adjustment types that carry an amount.
inline constexpr qint32 kAjusteDesconto = 1;
inline constexpr qint32 kAjusteAcrescimo = 2;
// Status of an open bill that carries an adjustment; an open bill may be chosen up to kStatusAjustavel.
inline constexpr qint32 kStatusAjustada = 731;
inline constexpr qint32 kStatusAjustavel = 735;

struct PedidoAjuste {
    qint32 NR_DUPLICATA = 0;
    qint32 IDtAjuste = 0;
    qint32 jAjuste = 0;
    QString justificativa;
    QDate novoVencimento;
    std::optional<texto::Dinheiro> vMulta, vJuros, vOutros; // types 1 and 2 only
    // The bill as the screen showed it: a change by another workstation since is told.
    DuplicataExibida exibida;
};

// The amount of an adjustment (fine + interest + other charges) and the bill's
// value after it: a discount lowers the value, a surcharge raises it.
texto::Dinheiro valorAjuste(const PedidoAjuste &p);
texto::Dinheiro valorAjustado(qint32 IDtAjuste, texto::Dinheiro valorAtual, texto::Dinheiro ajuste);

struct ResultadoAjuste {
    qint32 nAJUSTE = 0;
    std::optional<db::Aviso> aviso;
    bool alteradaPorOutro = false; // refused: the bill changed since it was shown
    bool gravado() const { return nAJUSTE != 0; }
};

// Records the adjustment and writes it into the bill, in one transaction with the
// bill locked: its value is taken from the stored one, discounts and surcharges
// accumulate, the new due date and status 731 are written.
ResultadoAjuste ajustarDuplicata(const PedidoAjuste &p, const db::Sessao &s);

} // namespace arv::lancamentos
