// The title adjustment's identity, modes and buttons: the process its opener
// chooses, the lists of each mode, what each mode shows, help and the context menu.

#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"

#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/records/listas.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/superficie.h"
#include "finance/postings/adjustment/ajuste_tela_interno.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace ajuste_tela;

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::IDENTIFICAR_FORMULARIO()
{
    if (LBLOUTROFORM == u"AJUSTAR FATURA") {
        PRC = kProcessoFatura;
        setWindowTitle(QStringLiteral("Ajuste de Fatura"));
        LBLMDADOS->setText(QStringLiteral("AJUSTE DE FATURA"));
        LBLTIPO = QStringLiteral("CREDITO");
    } else if (LBLOUTROFORM == u"AJUSTAR DUPLICATA") {
        PRC = kProcessoDuplicata;
        setWindowTitle(QStringLiteral("Ajuste de Duplicata"));
        LBLMDADOS->setText(QStringLiteral("AJUSTE DE DUPLICATA"));
        LBLTIPO = QStringLiteral("DEBITO");
    } else {
        PRC = kProcessoOutro;
        LBLMDADOS->setText(QStringLiteral("CMER-AJUSTE"));
    }
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    if (*PRC == kProcessoOutro)
        ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                     LBLOUTROFORM, QStringLiteral("PRC"), QString::number(*PRC));
    else
        ui::PREENCHER_COMBO_DOC(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                QStringLiteral("PRC"), QString::number(*PRC));
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::LIMPAR_CAMPOS()
{
    if (LBLPROCESSO == ui::modo::INICIAR)
        CMBSEL->setCurrentIndex(-1);
    MSKDT_EM->setText(kDataVazia);
    MSKDT_VENCTO->setText(kDataVazia);
    TXTNR_DESPREC->clear();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                            QStringLiteral("MODELO_NFFATURA"));
        // The refilled list shows no model: none narrows the search unseen.
        LBLmDFat.clear();
        // The party filter starts over: with no supplier type to preset, no party of
        // before stays chosen under no type, narrowing the list unseen.
        PAINEL->limpar();
        PAINEL->CMBRAZAOSOCIAL->clear();
        PAINEL->definirTipos(ui::receber(db::listaComboFiltroTexto(QStringLiteral("SIS_RS_idtipo"),
                                                                   QStringLiteral("TIPO_RS"), QStringLiteral("P_LD"),
                                                                   QStringLiteral("S")),
                                         this));
        PAINEL->CMBTIPORAZAO->setCurrentIndex(PAINEL->CMBTIPORAZAO->findText(QStringLiteral("FORNECEDOR")));
        PAINEL->CMBTIPORAZAO_Click();
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data NFFat"),
                             QStringLiteral("Data NFe Saida"), QStringLiteral("Data Vencto")});
        CMBFILTRO->setCurrentIndex(CMBFILTRO->findText(QStringLiteral("Data Vencto")));
        CMBFILTRO_Click();
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("NR DUPLICATA"), QStringLiteral("NOME"), QStringLiteral("EMISSÃO"),
                              QStringLiteral("VENCIMENTO")});
        CMBORDENAR->setCurrentIndex(CMBORDENAR->findText(QStringLiteral("VENCIMENTO")));
    } else if (LBLPROCESSO == ui::modo::SEL) {
        ui::PREENCHER_COMBO(CMBTIPO_AJUSTE, QStringLiteral("fin_ajuste_idtipo"), QStringLiteral("TIPO_AJUSTE"));
        // A chosen bill starts its adjustment afresh: nothing of one given up with
        // "&Cancelar" stays, and the reasons wait for a type.
        LBLIDtAJUSTE->clear();
        CMBMOTIVO->clear();
        CMBMOTIVO->setEnabled(false);
        LBLjAjuste->clear();
        TXTJUSTIFICATIVA->clear();
        MSKDT_PROROGAR->setText(kDataVazia);
        for (QLineEdit *t : {TXTvMulta, TXTvJuros, TXTvOutros})
            t->clear();
        LBLvAJUSTAR->clear();
        LBLvAJUSTADO->clear();
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BTAJUDA, Botao::BTSAIR, Botao::BtCancelar})
        botao(b)->show();
    // The search is offered once a filter changes, the type of adjustment chosen offers the save.
    BtConcluir->hide();
    BTPESQUISAR->hide();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    TABGERAL->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    for (QWidget *w : std::initializer_list<QWidget *>{
             FRAPESQUISA, PAINEL, FRADATAS, FRANOTAFISCAL_FATURA, FRAPESQUISA_ARQDESPESA,
             FRAPESQUISA_FILTRO_FATURAMENTO, FRAFILTRAR_DETALHES, FRADUPLIFAT, FRAAJUSTE, FRAATUALIZAR,
             FRAAJUSTE_VALOR, FRARESULTADO, FRADADOS, LBLNR_DUPLICATA, LBLNR_DESPESA, LBLDT_DUPLI, LBLNR_FATURA,
             LBLNR_RECEITA, LBLDT_FATURA})
        w->hide();

    auto mostrarAba = [this](int aba, std::initializer_list<QWidget *> quadros) {
        TABGERAL->setTabVisible(aba, true);
        for (QWidget *w : quadros)
            w->show();
    };
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        CMBSEL->setEnabled(true);
        TABGERAL->show();
        mostrarAba(Informacao, {FRADADOS});
        LBLAJUDA->setText(QStringLiteral("Selecione uma das Opcoes e Siga a Tela de Ajuda"));
        TABGERAL->setCurrentIndex(Informacao);
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        TABGERAL->show();
        mostrarAba(Pesquisar, {FRAPESQUISA, PAINEL, FRADATAS, FRANOTAFISCAL_FATURA});
        LBLAJUDA->setText(QStringLiteral("Selecione os Filtros de Pesquisa e Tecle Pesquisar ,Para Selecionar o "
                                         "Titulo que Deseja Ajustar"));
        TABGERAL->setCurrentIndex(Pesquisar);
    } else if (LBLPROCESSO == ui::modo::SEL) {
        FRAOPCAO->show();
        TABGERAL->show();
        mostrarAba(DupliFat, {FRADUPLIFAT});
        mostrarAba(AbaAjuste, {FRAAJUSTE});
        if (PRC == kProcessoFatura) {
            for (QWidget *w : {LBLNR_RECEITA, LBLNR_FATURA, LBLDT_FATURA})
                w->show();
            LBLMDUPLIFAT->setText(QStringLiteral("NR FATURA"));
            LBLMDESPESARECEITA->setText(QStringLiteral("NR RECEITA"));
            LBLMDATATITULO->setText(QStringLiteral("Data Fatura"));
            TABGERAL->setTabText(DupliFat, QStringLiteral("Fatura"));
        } else if (PRC == kProcessoDuplicata) {
            for (QWidget *w : {LBLNR_DESPESA, LBLNR_DUPLICATA, LBLDT_DUPLI})
                w->show();
            LBLMDUPLIFAT->setText(QStringLiteral("NR DUPLICATA"));
            LBLMDESPESARECEITA->setText(QStringLiteral("NR DESPESA"));
            LBLMDATATITULO->setText(QStringLiteral("Data Duplicata"));
            TABGERAL->setTabText(DupliFat, QStringLiteral("Duplicata"));
        }
        LBLnAJUSTE->setText(QStringLiteral("Novo"));
        LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + texto::FORMATAR_DATA(sessao().data)
                                + QStringLiteral(" - ") + db::agora().toString(QStringLiteral("HH:mm:ss")));
        LBLAJUDA->setText(QStringLiteral("Informe os Dados do Ajuste"));
        TABGERAL->setCurrentIndex(DupliFat);
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::BTAJUDA_Click()
{
    // The help stays open beside the screen, which the user goes on working in.
    // Nothing of it is handed over: the help names the area of the last title handed.
    ui::abrirAjudaSemTitulo(sessao(), this, true);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::contextMenuEvent(QContextMenuEvent *e)
{
    // Only the screen's background offers the menu, not a tab, frame or control on it.
    if (ui::naSuperficie(*this, corpo(), e->pos()))
        MNU_AJUSTE->popup(e->globalPos());
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::reiniciarNoContexto(const QString &contexto)
{
    LBLOUTROFORM = contexto;
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::lancamentos
