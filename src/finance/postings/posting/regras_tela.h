#pragma once

#include "core/db/aviso.h"
#include "finance/ledger/lancamento.h"

#include <QString>

#include <optional>

// Rules of the posting screen's small procedures, as plain functions the screen
// calls from its field events: the five status lights, the instalment count of the
// instalment combo and the older path's instalment label.
namespace arv::lancamentos {

// What the status lights read from the screen.
struct CamposStatus {
    QString CRS;            // LBLCRS
    QString valor;          // TXTvValor as shown ("1.234,56")
    QString cMO;            // LBLcMO
    QString cCSP;           // LBLcCSP
    QString documento;      // TXTDOCUMENTO
    QString PRC;            // LBLPRC
    QString NR_DF;          // TXTNR_DF
    QDate DT_DF;            // MSKDT_DF
    QString nLDespREC;      // LBLnLDespREC ("Nova" while a new posting is entered)
};

// Green (true) or red of each light. The payment tab opens once party and posting are green.
struct LuzesStatus {
    bool razao = false;       // LBLSTATUS_RAZAO
    bool lancamento = false;  // LBLSTATUS_LANCAMENTO
    bool estatistica = false; // LBLSTATUS_ESTATISTICA
    bool documento = false;   // LBLSTATUS_DOCUMENTO
    bool pagamento = false;   // LBLSTATUS_PAGAMENTO
    bool abrePagamento() const { return razao && lancamento; }
};
LuzesStatus VALIDAR_STATUS(const CamposStatus &c);

// The light colours (lowest byte red, next green).
inline constexpr int kCorVermelha = 255;
inline constexpr int kCorVerde = 65280;

// "2 PARCELA" .. "6 PARCELA" give 2 .. 6; any other text nothing.
std::optional<int> parcelasDoCombo(const QString &texto);

// The older save path's instalment number and count: 1 and 1 unless the operation
// is "CARTAO CREDITO" paid "PARCELADO".
struct ParcelaAntiga {
    int numero = 1;
    int total = 1;
    QString rotulo() const { return rotuloParcela(numero, total); }
};
ParcelaAntiga GERAR_PARCELA(const QString &operacao, const QString &tipoPagamento, int parcelasCartao = 1);

} // namespace arv::lancamentos
