#pragma once

// Names the account settlement screen's three source files share: its mode words,
// the numbers of its procedures in the error tags, and small text helpers.

#include "core/text/dinheiro.h"
#include "core/ui/grade.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

class QLabel;

namespace arv::lancamentos::acerto_tela {

// The 37 columns of a payment line, as the save reads them.
std::span<const ui::Grade::Cabecalho> colunasPagamento();

namespace modo {
inline constexpr QStringView INICIAR = u"INICIAR";
inline constexpr QStringView INFORMAR = u"INFORMAR";
inline constexpr QStringView ACERTO = u"ACERTO";
inline constexpr QStringView CONSULTAR = u"CONSULTAR";
inline constexpr QStringView SEL = u"SEL";
inline constexpr QStringView INCLUIR = u"INCLUIR";
inline constexpr QStringView CONCLUIR = u"CONCLUIR";
inline constexpr QStringView ANULAR = u"ANULAR";
} // namespace modo

// The screen's procedures by their numbers in its error tags ("F-0040-000nn").
// Some numbers serve two procedures, as they always have.
namespace proc {
inline constexpr int CMBOPCAO_Click = 10;
inline constexpr int VERIFICA_POSICAO = 16;
inline constexpr int BtConcluir_Click = 17;
inline constexpr int BTINCLUIR_Click = 19;
inline constexpr int BTACERTAR_Click = 21;
inline constexpr int BTCREDITOCC_Click = 22;
inline constexpr int AJUSTAR_GRIDCHTERCEIRO = 22;
inline constexpr int BtDINHEIRO_Click = 23;
inline constexpr int CARREGAR_GRIDCHTERCEIRO = 23;
inline constexpr int BTFINANCIADO_Click = 24;
inline constexpr int BTMOEDA_Click = 25;
inline constexpr int BTOUTROS_Click = 26;
inline constexpr int BTANULA_Click = 27;
inline constexpr int BTCCREDITO_Click = 28;
inline constexpr int BTCDEBITO_Click = 29;
inline constexpr int BtCHEQUE_Click = 30;
inline constexpr int CALCULAR_ACERTO_ATUAL = 31;
inline constexpr int MOSTRAR_GRID = 39;
inline constexpr int CMBOPERACAOFI_Click = 40;
inline constexpr int GRIDCHEQUE_Click = 40;
inline constexpr int CMBADM_Click = 41;
inline constexpr int GRIDCREDITO_Click = 41;
inline constexpr int CMBCONSULTA_Click = 42;
inline constexpr int GridDebito_Click = 42;
inline constexpr int CMBCONTA_Click = 43;
inline constexpr int CMBRAZAOSOCIAL_Click = 44;
inline constexpr int CMBPARCELA_Click = 45;
inline constexpr int CMBPARCELADO_Click = 46;
inline constexpr int CMBTIPOCREDITO_Click = 47;
inline constexpr int AJUSTAR_GRIDCREDITO = 47;
inline constexpr int AJUSTAR_GRIDDEBITO = 48;
inline constexpr int CARREGAR_GRIDCREDITO = 51;
inline constexpr int CARREGAR_GRIDDEBITO = 52;
inline constexpr int CARREGAR_GRIDRELACERTO = 68;
inline constexpr int AJUSTAR_GRIDRELACERTO = 69;
inline constexpr int SELECIONAR_ACERTO = 50;
inline constexpr int CARREGAR_GRIDACERTO = 67;
inline constexpr int AJUSTAR_GRIDACERTO = 111;
inline constexpr int TXTVALOR_LostFocus = 81;
inline constexpr int TxtTroco_KeyPress = 82;
inline constexpr int AJUSTAR_GRIDCONSULTA = 81;
inline constexpr int CARREGAR_GRIDCONSULTA = 82;
inline constexpr int TxtTroco_LostFocus = 83;
inline constexpr int CARREGAR_GRIFIN01 = 87;
inline constexpr int AJUSTAR_GRIDS = 500;
} // namespace proc

// The step that opens the settlement-party register.
inline constexpr qint32 kPassoCadastro = 4700;

// Amounts as the settlement's labels and cells show them ("1.234,56").
inline QString moeda(texto::Dinheiro d)
{
    return d.formatar();
}
inline QString moeda(const std::optional<texto::Dinheiro> &d)
{
    return d ? d->formatar() : QString();
}
// A label or cell read back as an amount; empty or unreadable text is 0.
texto::Dinheiro lerMoeda(const QString &texto);
// A number as the database gives it ("1250.5000"), shown plainly: decimal comma, no
// thousands point, no decimals it does not have ("1250,5", "3"). Other text is kept.
QString numeroSimples(QString textoBanco);

inline constexpr QStringView kTituloAviso = u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO";

} // namespace arv::lancamentos::acerto_tela
