// The settlement screen's look-up and reversal: a settled title found by its
// number or its settlement, shown with its payment, and its settlement reversed.

#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/mensagens.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_tela_interno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arv::lancamentos {

using namespace baixa_tela;
namespace b = baixa;

namespace {

const QString kVazia = QStringLiteral("__/__/____");

} // namespace

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().isEmpty())
        return;
    LBLPROCESSO = modo::SEL.toString();
    if (consistir())
        INICIAR_TELA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MOSTRAR_DADOS()
{
    for (QPushButton *bt : {BTDESMARCAR, BTMARCAR, BTCANCELASEL})
        bt->hide();
    // A title the read does not find (its posting deleted since the number was
    // checked) fills nothing: the title shown before, and its settlement, which the
    // reversal works from, must not stand under the new number.
    LBLNR_OPCX.clear();
    LBLnBAIXA.clear();
    for (QComboBox *c : {CMBTIPO_OPCX, CMBTIPO_BAIXA, CMBOPERACAO_FINANCEIRA})
        c->clear();
    for (QLabel *l : {LBLFC_DT_HR_EM, LBLMBAIXA, LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO, LBLNR_DUPLFAT,
                      LBLNR_DESPREC, LBLDT_DESPREC, LBLDT_EM, LBLvOrig, LBLNR_PAR, LBLvACRE, LBLvDesc, LBLDATAVENCTO,
                      LBLDOCUMENTO, LBLDT_PPGTO, LBLvDUPLFAT, LBLRAZAO_SOCIAL})
        l->clear();
    MSKDT_PAGO->setText(kVazia);
    TXTCFMPAGO->clear();
    std::optional<b::TituloBaixado> t;
    if (LBLMSELECAO->text() == u"nBaixa") {
        if (const auto n = numero(TXTNUMERO->text()))
            t = b::lerPorBaixa(*n);
        if (t) {
            LBLTIPO = b::tipoDoLado(t->lado);
            (t->lado == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA) = QString::number(t->numero);
        }
    } else if (const auto n = numero(b::ladoDoTipo(LBLTIPO) == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA)) {
        t = b::lerTituloBaixado(b::ladoDoTipo(LBLTIPO), *n);
    }
    if (!t)
        return;
    // The same values as a clicked row of the list, so the same captions over them,
    // of the side looked up rather than of an earlier click.
    LBLMDESPESARECEITA->setText(cabecalhoDoTitulo(t->lado));
    mostrarCabecalhoTitulo();
    LBLNR_OPCX = t->NR_OPCX ? QString::number(*t->NR_OPCX) : QString();
    LBLnBAIXA = t->nBAIXA ? QString::number(*t->nBAIXA) : QString();
    CMBTIPO_OPCX->clear();
    CMBTIPO_OPCX->addItem(t->tipoOperacao);
    CMBTIPO_BAIXA->clear();
    CMBTIPO_BAIXA->addItem(t->tipoBaixa);
    LBLFC_DT_HR_EM->setText(t->dataOperacao.isValid()
                                ? t->usuario + u'-' + texto::FORMATAR_DATA(t->dataOperacao)
                                      + (t->horaOperacao.isEmpty() ? QString() : u'-' + t->horaOperacao)
                                : QString());
    LBLMBAIXA->setText(t->nBAIXA ? QStringLiteral("BAIXA NR ") + LBLnBAIXA : QString());
    LBLNOMECTA_CORRENTE->setText(t->conta);
    LBLAGENCIA->setText(t->agencia);
    LBLFANTASIABCO->setText(t->banco);
    LBLNR_DUPLFAT->setText(QString::number(t->numero));
    LBLNR_DESPREC->setText(QString::number(t->lancamento));
    LBLDT_DESPREC->setText(texto::FORMATAR_DATA(t->dataLancamento));
    LBLDT_EM->setText(t->dataOperacao.isValid() ? texto::FORMATAR_DATA(t->dataOperacao) : QString());
    LBLvOrig->setText(t->vOrig ? t->vOrig->formatar() : QString());
    LBLNR_PAR->setText(t->NR_PAR);
    LBLvACRE->setText(t->vACRE ? t->vACRE->formatar() : QString());
    LBLvDesc->setText(t->vDESC ? t->vDESC->formatar() : QString());
    LBLDATAVENCTO->setText(texto::FORMATAR_DATA(t->vencimento));
    LBLDOCUMENTO->setText(t->documento);
    LBLDT_PPGTO->setText(t->previsao.isValid() ? texto::FORMATAR_DATA(t->previsao) : QString());
    LBLvDUPLFAT->setText(t->valor ? t->valor->formatar() : QString());
    LBLRAZAO_SOCIAL->setText(t->razaoSocial);
    MSKDT_PAGO->setText(t->pagamento.isValid() ? texto::FORMATAR_DATA(t->pagamento) : kVazia);
    CMBOPERACAO_FINANCEIRA->clear();
    CMBOPERACAO_FINANCEIRA->addItem(t->operacaoPagamento);
    TXTCFMPAGO->setText(t->CFMPAGO ? t->CFMPAGO->formatar() : QString());
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTESTORNAR_Click()
{
    LBLPROCESSO = modo::ESTORNAR.toString();
    if (!consistir())
        return;
    QString pergunta;
    if (PSE == b::pse::EstornoFatura)
        pergunta = QStringLiteral("CONFIRMA O ESTORNO DA BAIXA DA FATURA -> NR >>>>> ") + LBLNR_FATURA;
    else if (PSE == b::pse::EstornoDuplicata)
        pergunta = QStringLiteral("CONFIRMA O ESTORNO DA BAIXA DA DUPLICATA-> NR >>>>> ") + LBLNR_DUPLICATA;
    else if (PSE == b::pse::EstornoBoleto)
        pergunta = QStringLiteral("CONFIRMA O ESTORNO DA BAIXA DO BOLETO-> NR >>>>> ") + LBLNR_DUPLICATA;
    if (pergunta.isEmpty() || !ui::PERGUNTAR(pergunta + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO "),
                                             QStringLiteral("ATENÇÃO"), this)) {
        BtCancelar_Click();
        return;
    }
    b::PedidoEstorno e;
    e.lado = b::ladoDoTipo(LBLTIPO);
    e.titulo = numero(e.lado == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA).value_or(0);
    e.nBAIXA = numero(LBLnBAIXA).value_or(0);
    e.PSE = PSE.value_or(0);
    e.CES = numero(LBLCES);
    e.justificativa = TXTJUSTIFICATIVA->text();
    b::ResultadoEstorno r;
    bool desfez = false;
    std::optional<db::FalhaDoPasso> falhaDoRegistro;
    // The undoing has its own tag: a failure there is logged as its own, not as the button's;
    // the register's writer has its own as well.
    guardar(QStringLiteral("Y-0454-00041"), QStringLiteral("ESTORNAR_FISCAL_ARQLF_RELNOTA"), [&] {
        try {
            r = b::ESTORNAR_BAIXA(e, sessao());
            desfez = true;
        } catch (const db::FalhaDoPasso &f) {
            falhaDoRegistro = f;
        }
    });
    if (falhaDoRegistro)
        ui::registrarFalhaDoPasso(*this, *falhaDoRegistro);
    if (!desfez)
        return;
    // The reason, the justification and the consent stay for the next reversal; the
    // button shows again only once the consent is given anew.
    if (r.feito) {
        ui::MSG(b::textoEstornoConcluido(), QString(), this);
    } else {
        ui::mostrarAviso(r.aviso, this);
    }
    BtCancelar_Click();
}

} // namespace arv::lancamentos
