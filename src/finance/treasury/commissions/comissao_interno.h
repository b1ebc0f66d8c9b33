#pragma once

#include "core/db/sessao.h"
#include "finance/treasury/commissions/comissao_dados.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class QWidget;

// Shared by the files of the commission payment screen.
namespace arv::impressao {
class EscritorPagina;
}
namespace arv::tesouraria {
class FINANCEIRO_FRMCOMISSAOVDASERV;
}

namespace arv::tesouraria::comissao {

inline const QString kComissao = QStringLiteral("COMISSAO");

// An amount typed by the user, read as the old money converter read it: a third
// decimal is rounded to the cent, not taken for no amount at all.
Dinheiro valorDigitado(const QString &texto);

namespace modo {
inline constexpr QStringView COMISSAO = u"COMISSAO";
}

// Places of the screen's procedures in its error tags (F-0246-000NN).
namespace proc {
inline constexpr int BtConcluir_Click = 3;
inline constexpr int CMBFORMAOPERACAOFI_Click = 6;
inline constexpr int CMBOPERACAOFI_Click = 7;
inline constexpr int CMBOPCAO_Click = 10;
inline constexpr int CmbTpDespesa_Click = 10;
inline constexpr int MOSTRAR_DADOS = 11;
inline constexpr int GridComissao_Click = 16;
inline constexpr int MSKVENCIMENTO_KeyPress = 18;
inline constexpr int MSKVENCIMENTO_LostFocus = 19;
inline constexpr int TxtDocumento_KeyPress = 20;
inline constexpr int TXTNRCHEQUE_KeyPress = 23;
inline constexpr int TXTVLDADO_KeyPress = 34;
inline constexpr int TxtTroco_KeyPress = 36;
inline constexpr int TxtVlDespesa_KeyPress = 24;
inline constexpr int OPTNAO_Click = 21;
inline constexpr int OPTSIM_Click = 22;
inline constexpr int AJUSTA_GRIDBOLETOS = 25;
inline constexpr int CARREGA_GRIDCOMISSAO = 26;
inline constexpr int AJUSTA_GRIDCOMISSAO = 27;
inline constexpr int CARREGAR_DESPCOD = 31;
inline constexpr int TXTVLDADO_LostFocus = 35;
inline constexpr int TxtTroco_LostFocus = 37;
inline constexpr int CMBCONTA_Click = 39;
inline constexpr int SELECIONAR_COMISSAO = 41;
inline constexpr int TxtVlDespesa_LostFocus = 42;
inline constexpr int IMPRESSAO = 44;
inline constexpr int BTDESPCOD_Click = 47;
} // namespace proc

// The bill filters of "BOLETOS".
QStringList filtrosBoleto();
// The party types a bank expense may be paid to.
QStringList tiposDeParte();
// The payment type, form and means lists of the payment part.
void preencherPagamento(FINANCEIRO_FRMCOMISSAOVDASERV &tela);
// The receipt's page.
void escreverRecibo(impressao::EscritorPagina &e, const Recibo &r);
// The receipt shown in the report window, from which the user prints it on the
// workstation's printer (a PDF opened for the user when there is none); `guarda` runs
// that print under the screen's guard.
void mostrarRecibo(const Recibo &r, const db::Sessao &s, QWidget *pai,
                   std::function<void(const std::function<void()> &)> guarda);

} // namespace arv::tesouraria::comissao
