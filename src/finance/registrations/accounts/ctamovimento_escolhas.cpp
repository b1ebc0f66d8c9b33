// The picks of the movement-account screen: the kind, species, bank branch, currency
// and facility lists, the holder and branch they show, and the list of accounts found.

#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"

#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/ctamovimento_comum.h"
#include "finance/registrations/accounts/exibicao_titular.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace arv::cadastros {

using namespace ctamovimento;

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // CARREGA_GRIDDADOS passes this code to pesquisarContas, so the option picked here decides
    // which kind of account the search lists.
    LBLIDtCTA = QString::number(codigoTipoConta(CMBOPCAO->currentText()));
    FRACC->setVisible(tipoBanco());
}

// A new kind invalidates what was picked under the old one, so species, holder codes and party
// lists are emptied before the species list is rebuilt. An empty text means no kind is picked, and
// everything is left as it was.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBTIPO_CONTA_Click()
{
    if (CMBTIPO_CONTA->currentText().isEmpty())
        return;
    LBLIDtCTA = QString::number(codigoTipoConta(CMBTIPO_CONTA->currentText()));
    CMBESPECIE_CONTA->setCurrentIndex(-1);
    LBLIDeCTA.clear();
    LBLIDtRS.clear();
    LBLCRS.clear();
    LBLCMZ.clear();
    CMBRAZAOSOCIAL->clear();
    CMBTIPORAZAO->clear();
    CMBRAZAOSOCIAL->setEnabled(false);
    CMBTIPORAZAO->setEnabled(false);
    CMBESPECIE_CONTA->clear();
    if (tipoBanco()) {
        CMBESPECIE_CONTA->addItems(ui::receber(especiesBancarias(), this));
        // A QComboBox that was empty selects its first item when items are added; this undoes
        // that, so the user has to pick the species.
        CMBESPECIE_CONTA->setCurrentIndex(-1);
        CMBTIPO_CONTA->setEnabled(true);
        CMBESPECIE_CONTA->setEnabled(true);
    } else {
        // Other kinds have a single species, so it is selected at once and its handler called
        // directly to set LBLIDeCTA and the party types.
        CMBESPECIE_CONTA->addItem(QStringLiteral("INTERNA"));
        CMBESPECIE_CONTA->setCurrentIndex(0);
        CMBESPECIE_CONTA_Click();
    }
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBESPECIE_CONTA_Click()
{
    if (CMBESPECIE_CONTA->currentText().isEmpty())
        return;
    LBLIDeCTA = QString::number(codigoEspecieConta(CMBESPECIE_CONTA->currentText()));
    CMBTIPORAZAO->clear();
    // The species code decides which party types may hold the account. Code 1 offers three and
    // preselects index 1, SOCIO; codes 2 and 3 allow one each. With any other code the list stays
    // empty.
    if (LBLIDeCTA == u"1") {
        CMBTIPORAZAO->addItems({QStringLiteral("FAMILIA"), QStringLiteral("SOCIO"), QStringLiteral("ASSOCIADO")});
        CMBTIPORAZAO->setCurrentIndex(1);
        CMBTIPORAZAO->setEnabled(true);
    } else if (LBLIDeCTA == u"2") {
        CMBTIPORAZAO->addItem(QStringLiteral("EMPRESA"));
    } else if (LBLIDeCTA == u"3") {
        CMBTIPORAZAO->addItem(QStringLiteral("FUNCIONARIO"));
        CMBTIPORAZAO->setEnabled(false);
    }
    // Called directly so that the holder panel is reset for the new species before the user
    // touches the party type.
    CMBTIPORAZAO_Click();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBTIPORAZAO_Click()
{
    // A holder picked under another kind or species is on no list now: kept, its code
    // would be saved under the new kind's party type, naming another party.
    PAINEL->limpar();
    BtConfirmar->hide();
    // Runs after the panel has been cleared; the other way round, the clearing would come on top
    // of whatever this call sets up.
    PAINEL->CMBTIPORAZAO_Click();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBBANCO_AGENCIA_Click()
{
    if (CMBBANCO_AGENCIA->currentText().isEmpty())
        return;
    // Set before the next call, which looks the branch up by this code.
    LBLcBCO = QString::number(codigoBanco(CMBBANCO_AGENCIA->currentText()));
    MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA();
    botao(Botao::BTSALVAR)->show();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBMOEDA_Click()
{
    if (CMBMOEDA->currentText().isEmpty())
        return;
    // A currency deleted since the list was filled has no code: the one picked
    // before must not be saved under its name.
    const auto m = moedaPorNome(CMBMOEDA->currentText());
    // Code, kind and symbol are replaced together, so the labels can't show one currency while the
    // code belongs to another.
    LBLcMO = m ? m->cMO : QString();
    LBLTPMOEDA->setText(m ? m->TIPO_MOEDA : QString());
    LBLSIGLA->setText(m ? m->SIGLA : QString());
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBOUTROS_Click()
{
    if (CMBOUTROS->currentText().isEmpty())
        return;
    // Both frames are hidden first, so at most one is open afterwards; a choice other than the two
    // discounts leaves both closed.
    FRADUPLICATA->hide();
    FRACHEQUE->hide();
    if (CMBOUTROS->currentText() == u"DESCONTO DE CHEQUE")
        FRACHEQUE->show();
    else if (CMBOUTROS->currentText() == u"DESCONTO DE DUPLICATA")
        FRADUPLICATA->show();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_RAZAO()
{
    guardar(proc::MOSTRAR_RAZAO, QStringLiteral("MOSTRAR_RAZAO"), [this] {
        // A type already shown in the label wins over the one selected in the list, which serves
        // only while the label is empty.
        const QString tipo = LBLTIPORAZAO->text().isEmpty() ? CMBTIPORAZAO->currentText() : LBLTIPORAZAO->text();
        RotulosTitular r = RotulosTitular::daTela(this);
        r.legendaDocumento = r.legendaInscricao = nullptr; // fixed captions on this screen
        // A stored account's holder may be a branch, which goes by its own name.
        r.nomeDaFilial = true;
        // When no class comes back, LBLCLASSE keeps its earlier value.
        if (const auto classe = MOSTRAR_TITULAR(tipo, LBLCRS, r, this))
            LBLCLASSE = *classe;
    });
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA()
{
    guardar(proc::MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA, QStringLiteral("MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA"),
            [this] {
                // The labels are matched by position, so their order here must follow the fields
                // of the structure MOSTRAR_AGENCIA takes.
                MOSTRAR_AGENCIA(LBLcBCO, {LBLAGENCIA, LBLGERENTE, LBLENDERECO_AGENCIA, LBLTELAGENCIA, LBLNR_BCO, LBLBANCO},
                                this);
            });
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::AJUSTAR_GRIDDADOS()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"cCTA", 800, A::CentroCentro},      {u"CONTA", 1800, A::EsquerdaCentro},
        {u"STATUS", 10000, A::EsquerdaCentro}, {u"NOME DO TITULAR", 5500, A::EsquerdaCentro},
        {u"AGENCIA", 1500, A::Geral},          {u"BANCO", 4000, A::CentroCentro}};
    // The three columns common to all kinds come first, so bank accounts take all 6 and the others
    // just cCTA, CONTA and STATUS. A new column for banks only belongs at the end, and
    // CARREGA_GRIDDADOS must add its cell in the same place.
    GRIDDADOS->definirCabecalhos(std::span(colunas).first(tipoBanco() ? 6 : 3));
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CARREGA_GRIDDADOS()
{
    // Guarded separately, so a failure while setting the headings is tagged with
    // AJUSTAR_GRIDDADOS, number 24, and not with the loading procedure.
    guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    const std::vector<ContaListada> contas = pesquisarContas(LBLIDtCTA, FRAGRID->texto(), FRAGRID->casamento());
    if (contas.empty()) {
        // Returns before any row is added or made current, when the headings have already been
        // set.
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM REGISTRO"), QString(), this);
        return;
    }
    std::vector<QStringList> linhas;
    for (const ContaListada &c : contas) {
        // Cells follow the column order of AJUSTAR_GRIDDADOS, and the same tipoBanco test decides
        // on the last three, so each row is as wide as the headings: 6 cells for a bank account, 3
        // otherwise.
        QStringList celulas{QString::number(c.cCTA), c.NOME_CONTA, c.STATUS};
        if (tipoBanco())
            celulas << c.NOME_TITULAR << c.AGENCIA << c.FANTASIA_BANCO;
        linhas.push_back(celulas);
    }
    GRIDDADOS->adicionarLinhas(linhas);
    // Leaves the last account added as the current row.
    GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhas() - 1);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    // Accounts start at row 1, so a click with a lower current row picks nothing.
    if (linha < 1)
        return;
    // The account code is taken from column 0, cCTA, and must be stored before the screen restarts
    // in selection mode.
    LBLcCTA = GRIDDADOS->texto(linha, 0);
    reiniciarEm(modo::SEL);
}

} // namespace arv::cadastros
