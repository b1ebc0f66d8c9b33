// The start and the modes of the card screen: what a start clears and fills, the
// list picks, and which buttons and frames each mode and step shows.

#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/cards/cartaocredito_comum.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::cadastros {

using namespace cartaocredito;

// ---- Start, clearing, combos ----------------------------------------------------------

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::LIMPAR_CAMPOS()
{
    TXTPESQUISA->clear();
    // The revolving rate, the financing rate and the two settlement terms are not
    // emptied: a new card is offered those of the record shown last.
    for (QLineEdit *w : caixasCartao())
        if (w != TXTTXJR_ROT && w != TXTTX_FIN && w != TXTPRAZO_CREDITO && w != TXTPRAZO_DEBITO)
            w->clear();
    // The codes are emptied with the combos, whose texts the refill empties: a code the
    // screen no longer shows would be saved with the new card.
    for (QComboBox *c : {CMBADMINISTRADORA, CMBBANDEIRA, CMBRECEBIVEIS, CMBMOEDA})
        if (c) {
            // Combos the variant lacks are null and skipped. An editable combo holds its text in a
            // line edit of its own, which is emptied as well.
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->clearEditText();
        }
    // LBLSPS_NEW goes too; ATUALIZAR_STATUS_ARVENTIS fills it again in the including and closing
    // steps alone.
    for (QString *s : {&LBLNR_CCREDITO, &LBLcAdmC, &LBLtBand, &LBLIDtRC, &LBLIDtCTA, &LBLIDeCTA, &LBLIDtRS, &LBLCRS,
                       &LBLcBCO, &LBLcMO, &LBLCLASSE, &LBLSPS_NEW})
        s->clear();
    // Some of these labels exist in one variant and not in another, hence the null test. A label
    // added to the screen belongs in this list, or it would go on showing the previous card.
    for (QLabel *l : {LBLNR_RC, LBLcCTA, LBLCONTA, LBLTIPO_CONTA, LBLESPECIE_CONTA, LBLFANTASIA_BANCO, LBLNOME_BANCO,
                      LBLNR_BCO, LBLAGENCIA, LBLTELAGENCIA, LBLGERENTE, LBLENDERECO_AGENCIA, LBLMOEDA_ORIGINAL, LBLTPMOEDA,
                      LBLSIGLA, LBLSTATUS, LBLSPS, LBLTIPORAZAO, LBLRAZAOSOCIAL, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO,
                      LBLCIDADE, LBLUFDESTINO, LBLCEP, LBLBAIRRO, LBLCNPJCPF, LBLIERG, LBLEMAIL, LBLddd, LBLTELEFONE})
        if (l)
            l->clear();
    MSKABERTURABANCARIA->clear();
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CARREGAR_COMBO()
{
    // The lists are filled when a search or a record opens. ALTERAR is left out, so going from the
    // record shown to its editing does not refill the combos.
    if (LBLPROCESSO != modo::SEL && LBLPROCESSO != modo::INFORMAR)
        return;
    ui::PREENCHER_COMBO(CMBADMINISTRADORA, QStringLiteral("finztr_adm_cartao"), QStringLiteral("ADMINISTRADORA"));
    ui::PREENCHER_COMBO(CMBBANDEIRA, QStringLiteral("finztr_adm_cartao_bandeira"), QStringLiteral("BANDEIRA"));
    if (CMBRECEBIVEIS)
        ui::PREENCHER_COMBO(CMBRECEBIVEIS, QStringLiteral("fin_OPFI_RECEITA_CTARC_IDTIPO"), QStringLiteral("TIPO_CARTAO"));
}

// Turns the name picked into the code that is saved; a name for which no code is found gives "0".
// An empty pick returns early and leaves the former code and the focus alone.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CMBADMINISTRADORA_Click()
{
    if (CMBADMINISTRADORA->currentText().isEmpty())
        return;
    LBLcAdmC = QString::number(codigoAdministradora(CMBADMINISTRADORA->currentText()).value_or(0));
    CMBBANDEIRA->setFocus();
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CMBBANDEIRA_Click()
{
    if (CMBBANDEIRA->currentText().isEmpty())
        return;
    LBLtBand = QString::number(codigoBandeira(CMBBANDEIRA->currentText()).value_or(0));
    // MOSTRAR_BOTOES shows the save button in ALTERAR but not for a new card, so in an inclusion
    // it is this pick that brings it out.
    botao(Botao::BTSALVAR)->show();
    if (CMBRECEBIVEIS)
        CMBRECEBIVEIS->setFocus();
}

// The financing box takes the focus without a null test because it belongs to the same variant as
// this combo.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CMBRECEBIVEIS_Click()
{
    if (CMBRECEBIVEIS->currentText().isEmpty())
        return;
    LBLIDtRC = QString::number(codigoTipoRecebivel(CMBRECEBIVEIS->currentText()).value_or(0));
    TXTTX_FIN->setFocus();
}

// ---- Modes ------------------------------------------------------------------------------

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::MOSTRAR_BOTOES()
{
    // Everything is hidden first and then shown by mode, so no button of the former mode stays
    // behind. INICIAR ends with help and exit alone.
    for (Botao b : {Botao::BtCancelar, Botao::BTSAIR, Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir})
        botao(b)->hide();
    BTFECHAR->hide();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    const QString &m = LBLPROCESSO;
    if (m == modo::INICIAR)
        return;
    botao(Botao::BtCancelar)->show();
    if (m == modo::SEL) {
        // In SEL the step decides: the altering step offers alter and delete, the closing step
        // offers close, and the including step adds nothing to cancel, help and exit.
        botao(Botao::BtAlterar)->setVisible(PSE == passoAlterar());
        botao(Botao::BtExcluir)->setVisible(PSE == passoAlterar());
        BTFECHAR->setVisible(PSE == passoFechar());
    } else if (m == modo::ALTERAR) {
        botao(Botao::BTSALVAR)->show();
    }
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::MOSTRAR_OBJETOS()
{
    const QString &m = LBLPROCESSO;
    // In any other mode, such as EXCLUIR or FECHAR, the screen stays as it was last drawn.
    if (m != modo::INICIAR && m != modo::INFORMAR && m != modo::SEL && m != modo::ALTERAR)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{FRAGRID, LBLAJUDA, GRIDDADOS, TABGERAL})
        w->hide();
    rotuloSelecao->setText(LBLSELECAO);
    FRAOPCAO->show();
    if (m == modo::INICIAR || m == modo::INFORMAR) {
        // The step can be changed at the start but not while a search is open.
        CMBSEL->setEnabled(m == modo::INICIAR);
        GRIDDADOS->show();
        if (m == modo::INICIAR) {
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
            LBLAJUDA->show();
        } else {
            FRAGRID->show();
            // A new card begins from a current account, so the including step searches accounts;
            // the other steps search what the variant names in busca.
            LBLMNOME->setText(PSE == passoIncluir() ? QStringLiteral("CONTA CORRENTE") : QString::fromUtf16(d().busca));
            TXTPESQUISA->setFocus();
        }
        guardar(d().ajustaBancaria.numero, QString::fromLatin1(d().ajustaBancaria.nome), [this] { AJUSTA_GRIDBANCARIA(); });
        return;
    }
    LBLAJUDA->show();
    TABGERAL->show();
    TABGERAL->setCurrentIndex(0);
    const bool incluir = PSE == passoIncluir();
    // Stays closed in both modes that reach this point, SEL and ALTERAR.
    FRARAZAOSOCIAL->setEnabled(false);
    if (m == modo::ALTERAR) {
        FRACONTACARTAO->setEnabled(true);
        FRABANCARIA->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("EDITE OS DADOS E TECLE SALVAR PARA EFETIVAR A SOLICITAÇÃO "));
        return;
    }
    // In SEL a new card can be typed at once, while a stored one is read-only until ALTERAR opens
    // both frames.
    FRACONTACARTAO->setEnabled(incluir);
    FRABANCARIA->setEnabled(false);
    if (incluir) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS DA CONTA E TECLE SALVAR "));
        if (LBLNR_RC)
            LBLNR_RC->setText(QStringLiteral("NOVO"));
        // SEL becomes INCLUIR here, which makes CONSISTE test the fields and BTSALVAR_Click save
        // an inclusion. As m refers to LBLPROCESSO, it changes too, so every test of m has to
        // stand above this line.
        LBLPROCESSO = modo::INCLUIR.toString();
        caixaNumero()->setFocus();
    } else if (PSE == passoAlterar()) {
        LBLAJUDA->setText(QStringLiteral(
            "DADOS DA CONTA SELECIONADA - TECLE ALTERAR PARA EDITAR E EXCLUIR PARA ELIMINAR A CONTA "));
    } else if (PSE == passoFechar()) {
        LBLAJUDA->setText(QStringLiteral("DADOS DA CONTA SELECIONADA - TECLE FECHAR PARA ENCERRAR A CONTA "));
    }
}

} // namespace arv::cadastros
