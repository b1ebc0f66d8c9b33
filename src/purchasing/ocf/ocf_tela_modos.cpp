// The approval screen's frame: identity and processes, modes, what each mode
// shows, the validation, the status rule and the buttons.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"

#include "core/records/documentacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "core/ui/superficie.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cstrelest.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"
#include "purchasing/ocf/ocf_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::compras {

namespace {

const QString kLiberar = QStringLiteral("LIBERAR");
const QString kContextoOcf = QStringLiteral("OCF");
const QString kContextoValidade = QStringLiteral("CTRLE VALIDADE");
constexpr qint32 kPrcAprovacao = 34301;
constexpr qint32 kPrcValidade = 34302;
constexpr qint32 kPseLiberar = 162;

} // namespace

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::LIMPAR_CAMPOS()
{
    for (QString *s : {&LBLCE, &LBLNR_OCF})
        s->clear();
    // The number box keeps its text: the next search reads it again.
    ocfLido_.clear();
    for (QLabel *l : {LBLCCC, LBLcCSP, LBLcGD, LBLCRS, LBLGRD, LBLDATAVALIDADE, LBLTPD, LBLTE, LBLOPFI})
        l->clear();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    if (contexto_ == kContextoValidade) {
        PRC = kPrcValidade;
        LBLMDADOS->setText(QStringLiteral("CTRLE DE VALIDADE-OCF"));
    } else if (contexto_ == kContextoOcf) {
        PRC = kPrcAprovacao;
        LBLMDADOS->setText(QStringLiteral("ORDEM DE COMPRA-OCF"));
    }
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(PRC.value_or(0));
    LBLSELECAOTXT->setText(LBLSELECAO);
    if (contexto_ == kContextoValidade || contexto_ == kContextoOcf) {
        preencherAcoes();
        return;
    }
    // Another word offers only the steps of the process meant for it.
    ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), contexto_,
                                 QStringLiteral("PRC"), QString::number(PRC.value_or(0)));
    CMBSEL->setCurrentIndex(-1);
}

QString FINANCEIRO_FRMORDEMDECOMPRA_OCF::modoDoPasso(qint32 pse)
{
    if (pse == kPseLiberar)
        return kLiberar;
    // Any other step rebuilds the start view, no action left chosen.
    return LBLPROCESSO == kLiberar ? kLiberar : ui::modo::INICIAR.toString();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_COMBO()
{
    if (LBLPROCESSO == kLiberar) {
        CMBFILTRO->clear();
        CMBFILTRO->addItem(QStringLiteral("Data Emissão"));
        CMBFILTRO->setCurrentIndex(0);
        CMBFILTRO_Click();
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("Data de Emissão"), QStringLiteral("Nr Ordem Compra"),
                              QStringLiteral("Razão Social")});
        CMBORDENAR->setCurrentIndex(0);
        OPFI->recarregar();
        ui::PREENCHER_COMBO(CMBTIPO_OCF, QStringLiteral("FIN_OCF_IDTIPO"), QStringLiteral("TIPO_OCF"));
        ui::PREENCHER_COMBO_TODAS(CMBEMPRESA, QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("FANTASIA"));
        ui::PREENCHER_COMBO(CMBNOME_GASTO, QStringLiteral("FINZTR_DESPESA_GASTO"), QStringLiteral("NOME_GASTO"));
        ui::PREENCHER_COMBO(CMBCENTRO_CUSTO, QStringLiteral("ADM_ESTATISTICA_CENTROCUSTO"),
                            QStringLiteral("CENTRO_CUSTO"));
        ui::PREENCHER_COMBO(CMBNOME_DESPCOD, QStringLiteral("finztr_despesa_despcod"),
                            QStringLiteral("NOME_DESPCOD"));
        for (QComboBox *c : {CMBNOME_GASTO, CMBCENTRO_CUSTO, CMBNOME_DESPCOD})
            c->setCurrentIndex(-1);
        // The lists start empty again, here also when an action is chosen in the list
        // itself: the codes of what they showed before go with them.
        for (QLabel *l : {LBLCCC, LBLcGD, LBLTPD})
            l->clear();
        LBLCE.clear();
    } else if (LBLPROCESSO == ui::modo::SEL) {
        CMBPOSICAOFIN->clear();
        CMBPOSICAOFIN->addItems({QStringLiteral("01-APROVAR A ORDEM DE COMPRA"),
                                 QStringLiteral("02-REPROVAR A ORDEM DE COMPRA"),
                                 QStringLiteral("03-COMPRA RENEGOCIAR PRAZO")});
        CMBPOSICAOFIN->setCurrentIndex(-1);
        LBLPFIN.clear();
    }
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::MOSTRAR_BOTOES()
{
    // Run by MOSTRAR_OBJETOS before the list's filters, which offer the search: run
    // again after them, it would hide the search the preset order type offers.
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::botoesDoModo()
{
    for (QPushButton *b : {BTPESQUISAR, BTSAIR, BtSalvar, BTCANCELAR, BTOC, BTRELATORIO, BTCONSULTA, BTAPROVAR,
                           BtReprovar, BTCTRL_VAL_OCF})
        b->hide();
    BTAJUDA->show();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        BTSAIR->show();
        if (PRC == kPrcAprovacao)
            for (QPushButton *b : {BTOC, BTRELATORIO, BTCONSULTA, BTCTRL_VAL_OCF})
                b->show();
    } else if (LBLPROCESSO == kLiberar || LBLPROCESSO == ui::modo::SEL) {
        BTSAIR->show();
        BTCANCELAR->show();
    }
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::MOSTRAR_OBJETOS()
{
    botoesDoModo();
    FRAAJUDA->hide();
    FRASTATUS_ARVENTIS->hide();
    for (int i = TABGERAL->count() - 1; i >= 0; --i)
        TABGERAL->setTabVisible(i, false);
    auto mostrar = [this](QWidget *pagina) { TABGERAL->setTabVisible(TABGERAL->indexOf(pagina), true); };
    // The action frame belongs to the start and the list; an order shown hides it.
    const bool opcao = LBLPROCESSO == ui::modo::INICIAR || LBLPROCESSO == kLiberar;
    FRAOPCAO->setVisible(opcao);
    FRAOPCAO->setEnabled(opcao);
    if (LBLPROCESSO == ui::modo::INICIAR) {
        CMBSEL->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE AOPÇÃO DESEJA DE RELATORIO"));
        mostrar(TABINFORMACAO);
        TABGERAL->setCurrentWidget(TABINFORMACAO);
    } else if (LBLPROCESSO == kLiberar) {
        CMBSEL->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES - SIGA O AJUDA"));
        mostrar(TABLIBERAR);
        mostrar(TABPESQUISA);
        TABGERAL->setCurrentWidget(TABLIBERAR);
        // The party is chosen afresh: its lists come back in place of a name shown before.
        partes::reiniciarFiltroParteETipo(*PAINEL);
        PAINEL->definirTipos({QStringLiteral("FORNECEDOR")});
        PAINEL->CMBTIPORAZAO->setCurrentIndex(0);
        PAINEL->CMBTIPORAZAO_Click();
        // The type narrows by the preset alone: with no such type in the table none
        // is shown chosen, and the type of an order shown since narrows nothing.
        LBLIDtOCF.clear();
        CMBTIPO_OCF->setCurrentIndex(CMBTIPO_OCF->findText(QStringLiteral("1-COMPRA")));
        // The preset type is taken as the user's own choice, under its own trap.
        guardar(QStringLiteral("F237090"), QStringLiteral("CMBTIPO_OCF_Click"), [this] { CMBTIPO_OCF_Click(); });
        CARREGAR_GRIDFIN_OCF();
    } else if (LBLPROCESSO == ui::modo::SEL) {
        FRAAJUDA->show();
        FRASTATUS_ARVENTIS->show();
        mostrar(TABOCF);
        mostrar(TABPRODUTOS);
        if (LBLIDtOCF == u"1")
            mostrar(TABPCFOR);
        // The reason box is offered with the reproval only (the position choice).
        TABFIN->setTabVisible(TABFIN->indexOf(TABPREVISAO), true);
        TABFIN->setTabVisible(TABFIN->indexOf(TABOBSERVACAO), false);
        TABFIN->setTabVisible(TABFIN->indexOf(TABESTATISTICA), true);
        TABESTATISTICA->setEnabled(false);
        FRAPREVISAO->show();
        TABFIN->setCurrentWidget(TABPREVISAO);
        TABGERAL->setCurrentWidget(TABOCF);
    }
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCF::CONSISTE()
{
    const bool aprovar = LBLPROCESSO == u"APROVAR";
    const bool reprovar = LBLPROCESSO == u"REPROVAR";
    if (aprovar || reprovar || LBLPROCESSO == ui::modo::SEL) {
        if ((aprovar || reprovar)
            && !ui::CONSISTIR_CAMPO_OBRIGATORIO(*CMBPOSICAOFIN, QStringLiteral("Posição do Financeiro")))
            return ui::Inconsistencia::jaMostrada(CMBPOSICAOFIN);
        if (reprovar
            && !ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTOBS_REPROVADO, QStringLiteral("Motivo da Reprovação")))
            return ui::Inconsistencia::jaMostrada(TXTOBS_REPROVADO);
        // A validity typed is a real date before anything is written.
        if (MSKDTVALOC->texto() != ui::mascara::DATA && !ui::CONSISTIR_DATA(MSKDTVALOC->texto()))
            return ui::Inconsistencia::jaMostrada(MSKDTVALOC);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::ATUALIZAR_STATUS_ARVENTIS()
{
    const bool reparo = LBLIDtOCF == u"2";
    if (LBLPROCESSO == u"APROVAR") {
        if (LBLPFIN == u"1")
            LBLSPS_NEW = reparo ? QStringLiteral("776") : QStringLiteral("774");
        else if (LBLPFIN == u"2")
            LBLSPS_NEW = QStringLiteral("788");
        else if (LBLPFIN == u"3")
            LBLSPS_NEW = QStringLiteral("769");
    } else if (LBLPROCESSO == u"AT.ESPECIFICO") {
        if (LBLPFIN == u"1")
            LBLSPS_NEW = reparo ? QStringLiteral("382") : QStringLiteral("774");
    } else if (LBLPROCESSO == u"REPROVAR") {
        LBLSPS_NEW = QStringLiteral("772");
    }
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::BtCancelar_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::BTCTRL_VAL_OCF_Click()
{
    contexto_ = kContextoValidade;
    INICIAR_TELA();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the screen's own surface offers the menu, not a control on it.
    if (e->button() == Qt::RightButton && ui::naSuperficie(*this, corpo(), e->position().toPoint()))
        MNU_SISOC->popup(e->globalPosition().toPoint());
    ui::Tela::mouseReleaseEvent(e);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::ligarBotoes()
{
    auto ligar = [this](QPushButton *b, const char *etiqueta, const char *nome, void (FINANCEIRO_FRMORDEMDECOMPRA_OCF::*f)()) {
        const QString t = QString::fromLatin1(etiqueta), n = QString::fromLatin1(nome);
        connect(b, &QPushButton::clicked, this, [this, t, n, f] { guardar(t, n, [this, f] { (this->*f)(); }); });
    };
    ligar(BTSAIR, "F-0192-00102", "BtSair_Click", &FINANCEIRO_FRMORDEMDECOMPRA_OCF::BTSAIR_Click);
    ligar(BTCANCELAR, "F-0192-00101", "BTCANCELAR_Click", &FINANCEIRO_FRMORDEMDECOMPRA_OCF::BtCancelar_Click);
    ligar(BtSalvar, "F-0192-00103", "BtSalvar_Click", &FINANCEIRO_FRMORDEMDECOMPRA_OCF::BtSalvar_Click);
    ligar(BTAPROVAR, "F-0192-00032", "BTAPROVAR_Click", &FINANCEIRO_FRMORDEMDECOMPRA_OCF::BTAPROVAR_Click);
    ligar(BtReprovar, "F-0192-00033", "BtReprovar_Click", &FINANCEIRO_FRMORDEMDECOMPRA_OCF::BtReprovar_Click);
    ligar(BTCTRL_VAL_OCF, "Y089011", "BTCTRL_VAL_OCF_Click", &FINANCEIRO_FRMORDEMDECOMPRA_OCF::BTCTRL_VAL_OCF_Click);
    ligar(BTPESQUISAR, "F247011", "BTPESQUISAR_Click", &FINANCEIRO_FRMORDEMDECOMPRA_OCF::BTPESQUISAR_Click);
    connect(BTOC, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0192-00022"), QStringLiteral("BTOC_Click"), [this] {
            // The viewer finds its order by itself: nothing is handed over.
            auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao(), this);
            v->setAttribute(Qt::WA_DeleteOnClose);
            v->iniciar();
            ui::Navegador::atual().abrirModal(v);
        });
    });
    // The query and report screen, in the mode of the button; nothing comes back.
    auto abrirConsulta = [this](QPushButton *b, const QString &etiqueta, const QString &nome, const QString &contexto) {
        connect(b, &QPushButton::clicked, this, [this, etiqueta, nome, contexto] {
            guardar(etiqueta, nome, [this, contexto] {
                contexto_ = contexto;
                auto *c = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_CSTRELEST(sessao(), contexto, this);
                c->setAttribute(Qt::WA_DeleteOnClose);
                c->iniciar();
                ui::Navegador::atual().abrirModal(c);
            });
        });
    };
    abrirConsulta(BTCONSULTA, QStringLiteral("F-0192-00021"), QStringLiteral("BTCONSULTA_Click"),
                  QStringLiteral("CONSULTAR OCF"));
    abrirConsulta(BTRELATORIO, QStringLiteral("F-0192-00023"), QStringLiteral("BTRELATORIO_Click"),
                  QStringLiteral("RELATORIO OCF"));
    connect(CMBPOSICAOFIN, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0192-00034"), QStringLiteral("CMBPOSICAOFIN_Click"),
                [this] { CMBPOSICAOFIN_Click(); });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(QStringLiteral("F-0192-00009"), QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });
}

void abrirFinanceiroFrmOrdemDeCompraOcf(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao, QStringLiteral("OCF"), pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
