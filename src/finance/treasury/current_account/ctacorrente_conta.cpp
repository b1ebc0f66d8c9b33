// The account of the statement: the accounts of the chosen kind and state, the one
// chosen with its bank data, the way back to the choice, and its balance box.

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/mensagens.h"
#include "finance/treasury/current_account/ctacorrente_comum.h"
#include "parties/painel_parte.h"

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>

namespace arv::tesouraria {

using namespace ctacorrente;

// ---- Account choice, detail and balance ---------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::CMBTIPO_CONTA_Click()
{
    if (CMBTIPO_CONTA->currentText() != kTipoContaCorrente)
        return;
    const SituacaoConta s = OPTCCATIVA->isChecked() ? SituacaoConta::Ativas
        : OPTCCENCERRADA->isChecked()               ? SituacaoConta::Encerradas
                                                    : SituacaoConta::Todas;
    guarda("F-0052-05093", "CARREGAR_CONTACORRENTE", [this, s] { CARREGAR_CONTACORRENTE(s); });
}

void FINANCEIRO_FRMCTACORRENTE::CARREGAR_CONTACORRENTE(SituacaoConta situacao)
{
    CMBNOME_CONTA->clear();
    for (const ContaListada &c : contasCorrentes(situacao))
        CMBNOME_CONTA->addItem(c.NOME_CONTA, c.cCTA);
    CMBNOME_CONTA->setCurrentIndex(-1);
}

void FINANCEIRO_FRMCTACORRENTE::CMBNOME_CONTA_Click()
{
    if (CMBNOME_CONTA->currentIndex() < 0 || CMBNOME_CONTA->currentText().isEmpty())
        return;
    // The item knows its account: two accounts of one name stay apart.
    LBLcCTA = QString::number(CMBNOME_CONTA->currentData().toInt());
    reiniciarEm(kSelecionar);
}

void FINANCEIRO_FRMCTACORRENTE::voltarEscolhaConta(bool escondeValor)
{
    FRACONTA_MOVIMENTO_CORRENTE->hide();
    FRACONTA_MOVIMENTO->show();
    FRADATAS->hide();
    if (escondeValor)
        FRAVALOR->hide();
    FRASALDO->hide();
    CMBNOME_CONTA->setCurrentIndex(-1);
    LBLcCTA.clear();
    conta_.reset();
}

void FINANCEIRO_FRMCTACORRENTE::MOSTRAR_RAZAO()
{
    conta_ = LBLcCTA.isEmpty() ? std::nullopt : lerContaCorrente(LBLcCTA.toInt(), false);
    if (conta_) {
        LBLNOMECTA_CORRENTE->setText(conta_->NOME_CONTA.isEmpty() ? QString() : conta_->nomeComDigito());
        LBLAGENCIA->setText(textoCampo(conta_->AGENCIA));
        LBLFANTASIABCO->setText(textoCampo(conta_->FANTASIA_BANCO));
        LBLcBCO = textoCampo(conta_->cBCO);
    } else {
        // An account deleted since the list was filled: the account shown before
        // must not stand beside its name.
        for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO})
            l->clear();
        LBLcBCO.clear();
    }
    FRACONTA_MOVIMENTO->hide();
    FRACONTA_MOVIMENTO_CORRENTE->show();
}

void FINANCEIRO_FRMCTACORRENTE::EXIBIR_DETALHE_CCORENTE()
{
    if (!conta_) {
        // Nor the bank details of the account shown before.
        for (QLabel *l : {LBLAGBCO, LBLINSTITUICAO, LBLGERENTE, LBLENDERECO_AGENCIA, LBLTELAGENCIA, LBLNR_BCO,
                          LBLFANTASIA_BANCO})
            l->clear();
        // Nor its holder's party, which would pass the search check for this
        // account: only a party chosen in the filter still counts.
        LBLCRS = PAINEL->parte.CRS;
        LBLIDtRS = PAINEL->parte.IDtRS;
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
        return;
    }
    const ContaCorrenteCheque &c = *conta_;
    LBLIDtRS = textoCampo(c.IDtRS);
    LBLCRS = textoCampo(c.cRS);
    LBLcBCO = textoCampo(c.cBCO);
    LBLAGBCO->setText(textoCampo(c.AGENCIA));
    LBLINSTITUICAO->setText(textoCampo(c.INTITUICAO));
    LBLGERENTE->setText(textoCampo(c.GERENTE));
    LBLENDERECO_AGENCIA->setText(c.enderecoAgencia());
    LBLTELAGENCIA->setText(c.foneAgencia());
    LBLNR_BCO->setText(textoCampo(c.NR_BCO));
    LBLFANTASIA_BANCO->setText(textoCampo(c.FANTASIA_BANCO));
}

void FINANCEIRO_FRMCTACORRENTE::MOSTRAR_DADOS()
{
    if (LBLcCTA.isEmpty())
        return;
    const QDate hoje = sessao().data.isValid() ? sessao().data : db::agora().date();
    // From the first day searched; before a search, the day's movements.
    const std::optional<PeriodoMovimento> periodo = periodoDaPesquisa();
    const QDate desde = periodo ? periodo->inicio : hoje;
    const SaldoConta s = saldoDaConta(LBLcCTA.toInt(), desde);
    LblDtAtual->setText(texto::FORMATAR_DATA(hoje));
    LbLHrAtual->setText(db::agora().time().toString(QStringLiteral("hh:mm:ss")));
    LBLMDATAMOVE_INICIO = texto::FORMATAR_DATA(desde);
    LBLDATAMOVE->setText(LBLMDATAMOVE_INICIO);
    LblSaque->setText(s.saques.formatar());
    LblDep->setText(s.depositos.formatar());
    LblSaldoAnt->setText(s.anterior.formatar());
    LblSaldoAtual->setText(s.atual.formatar());
    LblDisponivel->setText(s.disponivel.formatar());
    LblVeredito->setText(s.veredito);
    QPalette p = LblVeredito->palette();
    p.setColor(QPalette::WindowText, s.veredito == u"PERIGO"      ? QColor(200, 0, 0)
                                     : s.veredito == u"NO LIMITE" ? QColor(200, 110, 0)
                                                                  : QColor(0, 130, 0));
    LblVeredito->setPalette(p);
}

} // namespace arv::tesouraria
