// The modes of the movement-account screen: what a start clears and fills, which
// buttons and frames each mode and step shows, and the stored account shown.

#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"

#include "core/text/arredondamento.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/ctamovimento_comum.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::cadastros {

using namespace ctamovimento;

namespace {

QString dataTela(const std::optional<QDate> &d)
{
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

QString taxaTela(const std::optional<texto::Taxa> &t)
{
    return t ? t->formatar() : QString();
}

QString dinheiroTela(const std::optional<texto::Dinheiro> &d)
{
    return d ? d->formatar() : QString();
}

// The overdraft rate reads "###,###,##0.00"; a rate stored with finer decimals
// keeps them, or a change would save it rounded.
QString jurosTela(const std::optional<texto::Taxa> &t)
{
    if (!t)
        return QString();
    if (t->dezMilesimos() % 100 != 0)
        return t->formatar();
    return texto::detalhe::formatarBrasil(t->dezMilesimos() / 100, 2);
}

} // namespace

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::LIMPAR_CAMPOS()
{
    for (QLineEdit *w : {TXTPESQUISA, TXTCONTA, TXTJUROS, TXTLIMITE, TXTSERVCH, TXTSERVDUPLI, TXTJRDCHE, TXTJRDUPLI,
                         TXTLIMITECHEQUE, TXTLIMITEDUPLICATA})
        w->clear();
    // The check digit and savings day of an account shown earlier would be saved
    // with the next one.
    TXTDV_CTA->clear();
    TXTDIAPOUPANCA->clear();
    for (QComboBox *c : {CMBTIPO_CONTA, CMBESPECIE_CONTA, CMBTIPORAZAO, CMBRAZAOSOCIAL, CMBOUTROS, CMBBANCO_AGENCIA,
                         CMBMOEDA, CMBOPCAO}) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->clearEditText();
    }
    LBLIDtCTA.clear();
    LBLIDeCTA.clear();
    LBLCRS.clear();
    LBLIDtRS.clear();
    // The bank of an account shown earlier must not reach the next one: a card
    // account is saved with bank data although no bank is asked for it.
    LBLcBCO.clear();
    for (QLabel *l : {LBLAGENCIA, LBLGERENTE, LBLTPMOEDA, LBLSIGLA, LBLENDERECO_AGENCIA, LBLTELAGENCIA, LBLBANCO, LBLNR_BCO})
        l->clear();
    // The status of the last account would stand under one deleted elsewhere since
    // the list was read, which shows nothing else.
    LBLSPS->clear();
    LBLSTATUS->clear();
    // The holder shown with the last account: an account without a holder of its
    // own would be shown under the last one's.
    limparTitular();
    for (ui::CaixaMascara *m : {MSKABERTURABANCARIA, MSKDTICH, MSKDTFCH, MSKDTIDUPLI, MSKDTFDUPLI})
        m->clear();
    // A stored account shows its facilities as contracted or not; the next account
    // starts as the screen opens, not with the "NÃO" of the one seen before it.
    OPTCADCHSIM->setChecked(true);
    OPTDUPLISIM->setChecked(true);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::limparTitular()
{
    for (QLabel *l : {LBLRAZAOSOCIAL, LBLTIPORAZAO, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                      LBLUFDESTINO, LBLCEP, LBLddd, LBLTELEFONE, LBLEMAIL, LBLCNPJCPF, LBLIERG})
        l->clear();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CARREGAR_COMBO()
{
    auto encher = [](QComboBox *c, const QStringList &itens) {
        const QString atual = c->currentText();
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(c->findText(atual));
    };
    if (LBLPROCESSO == modo::INFORMAR) {
        encher(CMBOPCAO, tiposConta());
    } else if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::INCLUIR) {
        encher(CMBTIPO_CONTA, tiposConta());
        CMBOUTROS->clear();
        CMBOUTROS->addItems({QStringLiteral("DESCONTO DE CHEQUE"), QStringLiteral("DESCONTO DE DUPLICATA")});
        CMBOUTROS->setCurrentIndex(-1);
        encher(CMBMOEDA, nomesMoedas());
        if (tipoBanco())
            encher(CMBBANCO_AGENCIA, bancosAgencia());
    } else if (LBLPROCESSO == modo::SEL_TITULAR_CTA && tipoBanco()) {
        encher(CMBBANCO_AGENCIA, bancosAgencia());
    }
    if (LBLPROCESSO == modo::SEL_TITULAR_CTA)
        MOSTRAR_RAZAO();
}

QString FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::modoDoPasso(qint32 pse)
{
    return (pse == PASSO_INCLUIR ? modo::INCLUIR : modo::INFORMAR).toString();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_BOTOES()
{
    for (QWidget *w : std::initializer_list<QWidget *>{botao(Botao::BtCancelar), botao(Botao::BTSAIR),
                                                        botao(Botao::BTSALVAR), BTFECHAR, botao(Botao::BtAlterar),
                                                        botao(Botao::BtExcluir), botao(Botao::BtImp), BtConfirmar})
        w->hide();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == modo::INICIAR)
        return;
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO == modo::SEL) {
        botao(Botao::BtAlterar)->setVisible(PSE == PASSO_MANUTENCAO);
        botao(Botao::BtExcluir)->setVisible(PSE == PASSO_MANUTENCAO);
        BTFECHAR->setVisible(PSE == PASSO_ENCERRAR);
    } else if (LBLPROCESSO == modo::ALTERAR) {
        botao(Botao::BTSALVAR)->show();
    }
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRAGRID, FRACC, LBLAJUDA, CMBOPCAO, GRIDDADOS, TABGERAL,
                                                        FRABANCARIA, FRAMOEDA, FRASTATUS, FRABANCO, TABCONTA, FRACREDITO,
                                                        FRAPOUPANCA, FRAINVESTIMENTO, FRACARTAO_SEL, FRAOUTROS,
                                                        FRACHEQUE, FRADUPLICATA, FRARAZAOSOCIAL, FRATITULAR})
        w->hide();
    for (int i = 0; i < 3; ++i) {
        TABGERAL->setTabEnabled(i, false);
        TABCONTA->setTabEnabled(i, false);
    }
    const QString &m = LBLPROCESSO;
    if (m == u"INICIAR" || m == u"INFORMAR") {
        CMBSEL->setEnabled(m == u"INICIAR");
        GRIDDADOS->show();
        if (m == u"INICIAR") {
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
            LBLAJUDA->show();
        } else {
            // The search frame waits for a type picked in the search's own list.
            CMBOPCAO->show();
            FRAGRID->show();
        }
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        return;
    }
    if (m != u"INCLUIR" && m != u"SEL_TITULAR_CTA" && m != u"SEL" && m != u"ALTERAR")
        return;
    LBLAJUDA->show();
    TABGERAL->show();
    FRARAZAOSOCIAL->show();
    TABGERAL->setTabEnabled(2, true);
    if (m == u"INCLUIR") {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR"));
        FRARAZAOSOCIAL->setEnabled(true);
        FRATITULAR->show();
        CMBTIPO_CONTA->setEnabled(true);
        CMBESPECIE_CONTA->setEnabled(false);
        CMBTIPORAZAO->setEnabled(false);
        CMBRAZAOSOCIAL->setEnabled(false);
        TABGERAL->setCurrentIndex(2);
        return;
    }
    FRARAZAOSOCIAL->setEnabled(false);
    TABGERAL->setTabEnabled(0, true);
    FRABANCARIA->show();
    FRABANCARIA->setEnabled(m != u"SEL");
    FRAMOEDA->show();
    FRASTATUS->setVisible(m != u"SEL_TITULAR_CTA");
    // The bank page: while creating only for the bank types, for a stored account always.
    const bool paginaBanco = m != u"SEL_TITULAR_CTA" || tipoBanco();
    if (paginaBanco) {
        TABGERAL->setTabEnabled(1, true);
        FRABANCO->show();
        TABCONTA->show();
        CMBBANCO_AGENCIA->setEnabled(m != u"SEL");
        const bool habilitar = m != u"SEL";
        if (LBLIDtCTA == u"1") {
            TABCONTA->setTabEnabled(0, true);
            FRACREDITO->show();
            FRACREDITO->setEnabled(habilitar);
            TABCONTA->setTabEnabled(2, true);
            FRAOUTROS->show();
            FRAOUTROS->setEnabled(true);
        } else if (LBLIDtCTA == u"2") {
            TABCONTA->setTabEnabled(0, true);
            FRAPOUPANCA->show();
            FRAPOUPANCA->setEnabled(habilitar);
        } else if (LBLIDtCTA == u"3") {
            TABCONTA->setTabEnabled(0, true);
            FRAINVESTIMENTO->show();
            FRAINVESTIMENTO->setEnabled(habilitar);
        } else if (LBLIDtCTA == u"7" && m == u"SEL") {
            TABCONTA->setTabEnabled(1, true);
            FRACARTAO_SEL->show();
        }
    }
    TABGERAL->setCurrentIndex(0);
    if (m == u"SEL") {
        if (PSE == PASSO_CONSULTAR)
            LBLAJUDA->setText(QStringLiteral("DADOS DA CONTA SELECIONADA "));
        else if (PSE == PASSO_MANUTENCAO)
            LBLAJUDA->setText(QStringLiteral(
                "DADOS DA CONTA SELECIONADA - TECLE ALTERAR PARA EDITAR E EXCLUIR PARA ELIMINAR A CONTA "));
        else if (PSE == PASSO_ENCERRAR)
            LBLAJUDA->setText(QStringLiteral("DADOS DA CONTA SELECIONADA - TECLE FECHAR PARA ENCERRAR A CONTA "));
    } else if (m == u"ALTERAR") {
        LBLAJUDA->setText(QStringLiteral("EDITE OS DADOS E TECLE SALVAR PARA EFETIVAR A SOLICITAÇÃO "));
    } else {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR"));
        LBLPROCESSO = modo::INCLUIR.toString();
    }
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_DADOS()
{
    // The step list reaches the account list from a new account without passing the
    // start: the holder confirmed there, or the bank chosen, would stand under an
    // account without one of its own, and a change would save it into that account.
    PAINEL->limpar();
    limparTitular();
    LBLcBCO.clear();
    for (QLabel *l : {LBLAGENCIA, LBLGERENTE, LBLENDERECO_AGENCIA, LBLTELAGENCIA, LBLBANCO, LBLNR_BCO})
        l->clear();
    const std::optional<ContaLida> conta = lerConta(LBLcCTA.toInt());
    if (conta) {
        const ContaLida &c = *conta;
        LBLIDtCTA = c.IDtCTA;
        CMBTIPO_CONTA->setCurrentIndex(CMBTIPO_CONTA->findText(c.TIPO_CONTA));
        LBLIDeCTA = c.IDeCTA;
        LBLIDtRS = c.IDtRS;
        CMBTIPORAZAO->clear();
        if (!c.TIPO_RS.isEmpty())
            CMBTIPORAZAO->addItem(c.TIPO_RS);
        LBLTIPORAZAO->setText(c.TIPO_RS);
        if (!c.cRS.isEmpty()) {
            LBLCRS = c.cRS;
            LBLRAZAOSOCIAL->setText(c.NOME_TITULAR);
        }
        if (!c.cBCO.isEmpty())
            LBLcBCO = c.cBCO;
        // An account without an opening date shows none, not the one typed for a
        // new account before the step list led here.
        if (c.DT_ABERTURA)
            MSKABERTURABANCARIA->setText(texto::FORMATAR_DATA(*c.DT_ABERTURA));
        else
            MSKABERTURABANCARIA->clear();
        TXTLIMITE->setText(dinheiroTela(c.vLIMITE));
        TXTJUROS->setText(jurosTela(c.TXJR_CHE));
        TXTCONTA->setText(c.NOME_CONTA.value_or(QString()));
        TXTDV_CTA->setText(c.DV_CTA.value_or(QString()));
        LBLNR_BCO->setText(c.NR_BCO);
        CMBBANCO_AGENCIA->setCurrentIndex(-1);
        CMBBANCO_AGENCIA->clearEditText();
        LBLcMO = c.cMO;
        CMBMOEDA->setCurrentIndex(CMBMOEDA->findText(c.MOEDA_ORIGINAL));
        LBLTPMOEDA->setText(c.TIPO_MOEDA);
        LBLSIGLA->setText(c.SIGLA);
        LBLSPS->setText(c.SPS);
        LBLSTATUS->setText(c.STATUS);
        if (LBLIDtCTA == u"2")
            TXTDIAPOUPANCA->setText(c.DIA);
        if (LBLIDtCTA == u"1") {
            // The facilities as stored: the contract of a contracted one, so that a
            // change writes what the user saw.
            guardar(proc::MOSTRAR_OUTROS, QStringLiteral("MOSTRAR_OUTROS"), [this, &c] {
                auto mostrar = [](const FacilidadeLida &f, QRadioButton *sim, QRadioButton *nao, QGroupBox *contrato,
                                  ui::CaixaMascara *ini, ui::CaixaMascara *fim, QLineEdit *juros, QLineEdit *serv,
                                  QLineEdit *limite) {
                    const bool naoContratada = f.flag == u"NAO" || f.flag == u"NÃO";
                    (naoContratada ? nao : sim)->setChecked(true);
                    contrato->setVisible(!naoContratada);
                    // A facility not contracted shows no contract: its boxes are emptied,
                    // so that, switched on, it neither shows nor saves what was typed for
                    // another account.
                    if (naoContratada) {
                        ini->clear();
                        fim->clear();
                        juros->clear();
                        serv->clear();
                        limite->clear();
                        return;
                    }
                    ini->setText(dataTela(f.inicio));
                    fim->setText(dataTela(f.fim));
                    juros->setText(taxaTela(f.juros));
                    serv->setText(taxaTela(f.servico));
                    limite->setText(dinheiroTela(f.limite));
                };
                mostrar(c.cheque, OPTCADCHSIM, OPTCADCHNAO, FRACONTRATOCH, MSKDTICH, MSKDTFCH, TXTJRDCHE, TXTSERVCH,
                        TXTLIMITECHEQUE);
                mostrar(c.duplicata, OPTDUPLISIM, OPTDUPLINAO, FRACONTRATODUPLI, MSKDTIDUPLI, MSKDTFDUPLI, TXTJRDUPLI,
                        TXTSERVDUPLI, TXTLIMITEDUPLICATA);
            });
        }
    }
    MOSTRAR_RAZAO();
    MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA();
    if (conta && !conta->NR_BCO.isEmpty())
        CMBBANCO_AGENCIA->setEditText(conta->FANTASIA_BANCO);
}

} // namespace arv::cadastros
