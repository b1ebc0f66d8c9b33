// The settlement screen's frame: the process chosen, the steps it offers, what
// each mode shows and asks for, and the exit, help and context menu.

#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/records/log_acesso.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/superficie.h"
#include "core/ui/validacao.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_tela_interno.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace baixa_tela;
namespace b = baixa;

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::abrirProcesso(const QString &contexto)
{
    LBLOUTROFORM = contexto;
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::loteConcluido()
{
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::LIMPAR_CAMPOS()
{
    CMBSEL->setCurrentIndex(-1);
    limparSelecao();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::limparSelecao()
{
    for (ui::Grade *g : {GRIDFATURA, GRIDDUPLICATA})
        g->limparDados();
    mQTDE_RECEITA = mQTDE_DESPESA = 0;
    for (QLabel *l : {LBLITENSEL_RECEITA, LBLVLTOTAL_RECEITA, LBLITENSEL_DESPESA, LBLVLTOTAL_DESPESA})
        l->clear();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::IDENTIFICAR_FORMULARIO()
{
    struct Processo {
        const char16_t *contexto;
        qint32 prc;
        const char16_t *titulo;
        const char16_t *tipo;
    };
    static constexpr Processo processos[] = {
        {u"CTRLE DE BAIXA", b::prc::Controle, u"CTRLE BAIXA RECEITAS E DESPESAS", nullptr},
        {u"CONCILIACAO", b::prc::Conciliacao, u"CONCILIAÇÃO BANCARIA", nullptr},
        {u"BAIXAR FATURA", b::prc::Fatura, u"BAIXAR FATURA", u"CREDITO"},
        {u"BAIXAR DUPLICATA", b::prc::Duplicata, u"BAIXAR DUPLICATA", u"DEBITO"},
        {u"BAIXAR BOLETO", b::prc::Boleto, u"BAIXAR/PAGAR BOLETO BANCARIO", u"DEBITO"},
    };
    PRC = b::prc::Manutencao;
    LBLMDADOS = QStringLiteral("CMER-BAIXA CONTA CORRENTE");
    for (const Processo &p : processos)
        if (LBLOUTROFORM == QStringView(p.contexto)) {
            PRC = p.prc;
            LBLMDADOS = QString::fromUtf16(p.titulo);
            if (p.tipo)
                LBLTIPO = QString::fromUtf16(p.tipo);
            break;
        }
    LBLMDADOSTEXTO->setText(LBLMDADOS);
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(prc());
    CMBSEL->clear();
    const db::ComAviso<QStringList> passos = prc() == b::prc::Manutencao
        ? db::listaComboDocCmer(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), LBLOUTROFORM,
                                QStringLiteral("PRC"), QString::number(prc()))
        : db::listaComboDoc(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"),
                            QString::number(prc()));
    CMBSEL->addItems(ui::receber(passos, this));
    CMBSEL->setCurrentIndex(-1);
    // The step last chosen stays (LBLPSE) until another is chosen.
    // Every start of a process is a new batch, with an empty selection.
    LBLnLOG = db::ABRIR_LOG_FORMULARIO(prc(), sessao());
}

QString FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::modoDoPasso(qint32 pse)
{
    switch (prc()) {
    case b::prc::Fatura:
    case b::prc::Duplicata: return modo::SELECIONAR.toString();
    case b::prc::Controle: return (pse == b::pse::ImportarExtrato ? modo::IMPORTAR : modo::INFORMAR).toString();
    case b::prc::Conciliacao: return modo::IMPORTAR.toString();
    default: return modo::INFORMAR.toString();
    }
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CARREGAR_COMBO()
{
    const auto preencher = [](QComboBox *c, const QStringList &itens, const QString &texto) {
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(c->findText(texto));
    };
    if (LBLPROCESSO == modo::SELECIONAR) {
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPO_CONTA, QStringLiteral("fin_conta_idtipo"), QStringLiteral("TIPO_CONTA"),
                                         QStringLiteral("SEL"), QStringLiteral("B"));
        CMBTIPO_CONTA->setCurrentIndex(CMBTIPO_CONTA->findText(QStringLiteral("CONTA CORRENTE")));
        CARREGAR_CONTACORRENTE();
    } else if (LBLPROCESSO == modo::SEL) {
        CMBJUSTIFICATIVA->clear();
        if (PSE)
            ui::PREENCHER_COMBO_FILTRO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                       QStringLiteral("PSE"), QString::number(*PSE));
    } else if (LBLPROCESSO == modo::INFORMAR) {
        ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                            QStringLiteral("MODELO_NFFATURA"));
        LBLmDFat.clear();
        CMBTIPORAZAO->clear();
        CMBRAZAOSOCIAL->clear();
        if (prc() == b::prc::Boleto || prc() == b::prc::Duplicata)
            ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                             QStringLiteral("P_LD"), QStringLiteral("S"));
        else if (prc() == b::prc::Fatura) {
            // The income module settles the invoices of its incomes only.
            if (sessao().CMS == u"98") {
                CMBTIPORAZAO->addItem(QStringLiteral("RENDA"));
                CMBTIPORAZAO->setCurrentIndex(0);
            } else {
                ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"),
                                                 QStringLiteral("TIPO_RS"), QStringLiteral("P_LR"), QStringLiteral("S"));
                CMBTIPORAZAO->setCurrentIndex(CMBTIPORAZAO->findText(QStringLiteral("CLIENTE")));
            }
            CMBTIPORAZAO_Click();
        }
        // The document kinds of the side: the purchase for a payable, the invoice for a receivable.
        if (prc() == b::prc::Boleto || prc() == b::prc::Duplicata)
            preencher(CMBDOCUMENTO, {QStringLiteral("NR COMPRA"), QStringLiteral("ORDEM DE COMPRA")},
                      QStringLiteral("ORDEM DE COMPRA"));
        else if (prc() == b::prc::Fatura)
            preencher(CMBDOCUMENTO, {QStringLiteral("NR FAT"), QStringLiteral("ORDEM DE COMPRA")},
                      QStringLiteral("ORDEM DE COMPRA"));
        ui::PREENCHER_COMBO_TODAS(CMBEMPRESA, QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
        LBLCE.clear();
        // The titles' own number is offered only for a side already known.
        QStringList ordens;
        if (LBLTIPO == u"DEBITO")
            ordens << QStringLiteral("Nr Duplicata");
        else if (LBLTIPO == u"CREDITO")
            ordens << QStringLiteral("Nr Fatura");
        ordens << QStringLiteral("Razão Social") << QStringLiteral("Nr da NF Fatura") << QStringLiteral("Data de Emissão")
               << QStringLiteral("Data de Vencto");
        preencher(CMBORDENAR, ordens, QStringLiteral("Data de Vencto"));
        preencher(CMBGRID, {QStringLiteral("NORMAL")}, QStringLiteral("NORMAL"));
        preencher(CMBOPCAO_PESQUISA,
                  {QStringLiteral("TUDO"), QStringLiteral("VENCENDO"), QStringLiteral("VENCENDO + VENCIDAS"),
                   QStringLiteral("VENCENDO + A VENCER"), QStringLiteral("A VENCER"), QStringLiteral("VENCIDAS"),
                   QStringLiteral("DCC")},
                  QStringLiteral("TUDO"));
    } else if (LBLPROCESSO == modo::IMPORTAR) {
        preencher(CMBTIPODEARQUIVO, {QStringLiteral("*.TXT"), QStringLiteral("*.XLS"), QStringLiteral("*.OCX")},
                  QStringLiteral("*.TXT"));
    } else if (LBLPROCESSO == modo::SELDETALHE) {
        ui::PREENCHER_COMBO(CMBMOEDAPAGO, QStringLiteral("fin_moeda"), QStringLiteral("MOEDA_ORIGINAL"));
        CMBMOEDAPAGO->setCurrentIndex(CMBMOEDAPAGO->findText(moedaPadrao_));
        LBLcMOPAGO = QStringLiteral("1");
        TXTCFMPAGO->setText(QStringLiteral("1,00"));
        ui::PREENCHER_COMBO(CMBOPERACAO_FINANCEIRA, QStringLiteral("FINZTR_OPFI"), QStringLiteral("OPERACAO_FINANCEIRA"));
        CMBOPERACAO_FINANCEIRA->setEnabled(true);
        if (prc() == b::prc::Fatura) {
            LBLOPFI = QStringLiteral("10");
            CMBOPERACAO_FINANCEIRA->setCurrentIndex(CMBOPERACAO_FINANCEIRA->findText(QStringLiteral("CREDITO C.CORRENTE")));
            CMBOPERACAO_FINANCEIRA->setEnabled(false);
        } else if (prc() == b::prc::Boleto) {
            LBLOPFI = QStringLiteral("3");
            CMBOPERACAO_FINANCEIRA->setCurrentIndex(CMBOPERACAO_FINANCEIRA->findText(QStringLiteral("BOLETO BANCARIO")));
            CMBOPERACAO_FINANCEIRA->setEnabled(false);
        }
    }
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MOSTRAR_BOTOES()
{
    // Run by MOSTRAR_OBJETOS before the layout of the mode: run again after it, it
    // would undo "Concluir" as the open-title list read again leaves it.
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::botoesDoModo()
{
    for (QPushButton *bt : {BTIMPORTAR, BTBAIXAR_DUPLICATA, BTBAIXAR_FATURA, BtConcluir, BTCONCBCO, BTRELATORIO,
                            BTPESQUISAR, BtBoleto, BtConfirmar, BTESTORNAR})
        bt->hide();
    botao(Botao::BtCancelar)->hide();
    botao(Botao::BTSAIR)->show();
    botao(Botao::BTAJUDA)->show();
    if (LBLPROCESSO == modo::INICIAR) {
        if (prc() == b::prc::Controle)
            for (QPushButton *bt : {BTBAIXAR_DUPLICATA, BTBAIXAR_FATURA, BTCONCBCO, BTRELATORIO, BtBoleto})
                bt->show();
        return;
    }
    botao(Botao::BtCancelar)->show();
    static const QStringList selecao{modo::AD_ITEM.toString(), modo::VOLTARITEM.toString(), modo::RETBAIXA.toString(),
                                     modo::RETBOLETO.toString()};
    if (selecao.contains(LBLPROCESSO)
        && ((LBLTIPO == u"CREDITO" && mQTDE_RECEITA > 0) || (LBLTIPO == u"DEBITO" && mQTDE_DESPESA > 0)))
        BtConcluir->show();
    if (LBLPROCESSO == modo::INFORMAR)
        BTPESQUISAR->show();
    // "Estornar" stays hidden though the consent is still ticked from a reversal before:
    // only the consent's own click shows it.
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MOSTRAR_OBJETOS()
{
    botoesDoModo();
    for (int aba = 0; aba < TABGERAL->count(); ++aba)
        mostrarAba(aba, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FRAMOSTRARRS, FRACONTROLE, FRANOTAFISCAL_FATURA, FRAESTORNAR,
                                                       FRADADOS, FRACONTA_MOVIMENTO_CORRENTE, FRAAJUSTE, BTMARCAR,
                                                       BTDESMARCAR})
        w->hide();
    FRARAZAOSOCIAL->show();
    PAINEL->FRARAZAO->show();
    FRACONTA_MOVIMENTO->show();
    // Once a look-up has named the last tab "Estornar" it keeps that name while the screen is open.
    const bool boleto = prc() == b::prc::Boleto;
    // A bank-slip batch shows its settlement kind, disabled, with the account panel.
    const auto abaBaixaDoBoleto = [this, boleto] {
        if (!boleto)
            return;
        mostrarAba(Baixa, true);
        FRABAIXA->setEnabled(false);
        FRACONTA_MOVIMENTO->hide();
        FRACONTA_MOVIMENTO_CORRENTE->show();
    };
    // The hint line of the steps that ask for input stands out in cyan.
    const auto ajudaRealcada = [this] {
        LBLAJUDA->setStyleSheet(QStringLiteral("background-color: #00FFFF; font-size: 10pt;"));
    };
    const auto pesquisa = [this] {
        mostrarAba(Pesquisa, true);
        if (prc() == b::prc::Manutencao)
            FRACONTROLE->show();
        else
            FRANOTAFISCAL_FATURA->show();
        OPTNFFATURA->hide();
        OPTNFDUPLICATA->hide();
    };
    int frente = -1;
    const QString &m = LBLPROCESSO;
    if (m == modo::INICIAR || m == modo::SELECIONAR || m == modo::INFORMAR || m == modo::IMPORTAR || m == modo::SEL)
        ajudaRealcada();
    if (m == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE CONCILIAÇÃO BANCARIA E SIGA A TELA DE AJUDA"));
        CMBSEL->setEnabled(true);
        mostrarAba(Informacao, true);
        FRADADOS->show();
        frente = Informacao;
    } else if (m == modo::SELECIONAR) {
        LBLAJUDA->setText(QStringLiteral("Selecione as Opçoes de Pesquisa"));
        mostrarAba(Baixa, true);
        FRABAIXA->setEnabled(true);
        LBLNR_OPCX = QStringLiteral("Novo");
        LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + texto::FORMATAR_DATA(sessao().data)
                                + QStringLiteral(" - ") + db::horaBanco());
        CMBTIPO_OPCX->clear();
        CMBTIPO_OPCX->addItem(QStringLiteral("CTRL DE BAIXA"));
        CMBTIPO_OPCX->setEnabled(false);
        CMBTIPO_BAIXA->clear();
        CMBTIPO_BAIXA->addItem(prc() == b::prc::Fatura ? QStringLiteral("RECEITA") : QStringLiteral("DESPESA"));
        CMBTIPO_BAIXA->setEnabled(false);
        frente = Baixa;
    } else if (m == modo::INFORMAR) {
        LBLAJUDA->setText(QStringLiteral("Selecione as Opçoes de Pesquisa"));
        abaBaixaDoBoleto();
        pesquisa();
        if (prc() == b::prc::Fatura)
            OPTNFFATURA_Click();
        else if (prc() == b::prc::Duplicata || prc() == b::prc::Boleto)
            OPTNFDUPLICATA_Click();
        else if (prc() == b::prc::Controle && LBLTIPO.isEmpty())
            LBLTIPO = QStringLiteral("CREDITO"); // a list needs a side; the control page keeps the last one
        if (prc() == b::prc::Manutencao) {
            if (PSE == b::pse::EstornoFatura)
                LBLMSELECAO->setText(QStringLiteral("NR FATURA"));
            else if (PSE == b::pse::EstornoDuplicata || PSE == b::pse::EstornoBoleto)
                LBLMSELECAO->setText(QStringLiteral("NR DUPLICATA"));
            else if (PSE == b::pse::PorBaixa)
                LBLMSELECAO->setText(QStringLiteral("nBaixa"));
            FRAPESQUISA->setEnabled(true);
        }
        CMBOPCAO_PESQUISA->setCurrentIndex(CMBOPCAO_PESQUISA->findText(QStringLiteral("TUDO")));
        CMBOPCAO_PESQUISA_Click();
        frente = Pesquisa;
    } else if (m == modo::IMPORTAR) {
        LBLAJUDA->setText(QStringLiteral("Selecione o Arquivo Para Importar os Dados Para Realizar a Conciliacao Bancaria"));
        mostrarAba(ImpDados, true);
        BTIMPORTAR->setVisible(!TXTARQUIVO->text().isEmpty());
        frente = ImpDados;
    } else if (m == modo::SEL) {
        LBLAJUDA->setText(QStringLiteral("Selecione as Opçoes de Pesquisa"));
        mostrarAba(Detalhe, true);
        FRABAIXA_TITULO->setEnabled(false);
        TABGERAL->setTabText(Informacao, QStringLiteral("Estornar"));
        mostrarAba(Informacao, true);
        FRAESTORNAR->show();
        frente = Detalhe;
    } else if (m == modo::SELDETALHE) {
        LBLAJUDA->setText(QStringLiteral("Confira os Dados Selecionados na Tela .Se Estiver Correto Adicione para Pagamento"));
        abaBaixaDoBoleto();
        mostrarAba(Detalhe, true);
        FRABAIXA_TITULO->setEnabled(true);
        // "Voltar" keeps what the screen's load gave it: a title called up by its
        // number hides it until the screen is opened again.
        BTDESMARCAR->setVisible(!LBLVALOR.isEmpty());
        BTMARCAR->setVisible(LBLVALOR.isEmpty());
        FRAAJUSTE->setVisible(CHKAJUSTE->isChecked());
        frente = Detalhe;
    } else if (m == modo::AD_ITEM || m == modo::VOLTARITEM || m == modo::RETBAIXA || m == modo::RETBOLETO) {
        const QString ajuda = QStringLiteral("Selecione os Items Em Vermelho para Adicionar ao Pagamento ,Se desejar "
                                             "Retirar algum Item Selecionado ,Selecioe novamente e tecle Retirar");
        LBLAJUDA->setText(ajuda);
        abaBaixaDoBoleto();
        pesquisa();
        // Each side's selection tab belongs to its own settlement; the control page,
        // the reconciliation and the maintenance show neither.
        if ((prc() == b::prc::Duplicata || boleto) && mQTDE_DESPESA > 0)
            mostrarAba(Despesa, true);
        if (prc() == b::prc::Fatura && mQTDE_RECEITA > 0)
            mostrarAba(Receita, true);
        mostrarAba(Resultado, true);
        // Back from a title's detail the settlements of one side read the open-title
        // list again, with the marks made since; a mark or an unmark alone, and the
        // control page, reconciliation and maintenance, leave it as it was read.
        if (m == modo::VOLTARITEM && (prc() == b::prc::Fatura || prc() == b::prc::Duplicata || boleto))
            CARREGAR_GRIDPDCIA();
        frente = mQTDE_PESQUISA > 1 ? Resultado : Pesquisa;
    }
    if (frente >= 0)
        TABGERAL->setCurrentIndex(frente);
    // The bank-slip batch picks its one step by itself, as the user's choice would:
    // a step the process table lacks shows as the lookup's "SEM PSE", step 0.
    if (m == modo::INICIAR && prc() == b::prc::Boleto) {
        const QString passo = db::OBTER_SEL_PROCESSO(b::pse::VariosBoletos);
        ui::mostrarNaLista(CMBSEL, passo);
        // The step list's own procedure takes it from here, and fails under its own tag.
        guardar(ui::proc::CMBSEL_Click, QStringLiteral("CMBSEL_Click"), [this, passo] {
            PSE = db::OBTER_PSE(passo, PRC.value_or(0));
            reiniciarEm(modoDoPasso(*PSE));
        });
    }
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CONSISTE()
{
    const QString &m = LBLPROCESSO;
    // The shared required-field checks tell the user themselves, with their own titles.
    const auto ja = [](QWidget *c) { return std::optional(ui::Inconsistencia::jaMostrada(c)); };
    if (m == modo::SEL) {
        if (TXTNUMERO->text().isEmpty())
            return ui::Inconsistencia::jaMostrada(TXTNUMERO);
        const auto nr = numero(TXTNUMERO->text());
        if (LBLMSELECAO->text() == u"NR DUPLICATA" || LBLMSELECAO->text() == u"NR FATURA") {
            const bool duplicata = LBLMSELECAO->text() == u"NR DUPLICATA";
            LBLTIPO = duplicata ? QStringLiteral("DEBITO") : QStringLiteral("CREDITO");
            (duplicata ? LBLNR_DUPLICATA : LBLNR_FATURA) = TXTNUMERO->text();
            if (!ui::aceitar(b::CONSISTIR_STATUS_LANCAMENTO(PSE.value_or(0), b::ladoDoTipo(LBLTIPO), nr.value_or(0)), this))
                return ui::Inconsistencia::jaMostrada(TXTNUMERO);
        }
    } else if (m == modo::SELECIONAR) {
        const QLabel codigo(LBLcCTA);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBNOME_CONTA, codigo, QStringLiteral("Conta Corrente")))
            return ja(CMBNOME_CONTA);
    } else if (m == modo::ESTORNAR) {
        const QLabel codigo(LBLCES);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBJUSTIFICATIVA, codigo, QStringLiteral("Motivo do Estorno"))) {
            // The reason's list goes first in the Tab order; the focus stays where it was.
            ui::primeiroNaTabulacao(CMBJUSTIFICATIVA);
            return ja(nullptr);
        }
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTJUSTIFICATIVA, QStringLiteral("Justificativa do Estorno")))
            return ja(TXTJUSTIFICATIVA);
    } else if (m == modo::ADBAIXA || m == modo::ADBOLETO) {
        if (!ui::CONSISTIR_DATA_OBRIGATORIA(*MSKDT_PAGO, QStringLiteral("Data de Pagamento")))
            return ja(MSKDT_PAGO);
        // A date out of the calendar is told as the date check tells it.
        if (!texto::lerDataBrasil(MSKDT_PAGO->text())) {
            if (ui::CONSISTIR_DATA(MSKDT_PAGO->text()))
                ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this);
            return ja(MSKDT_PAGO);
        }
        const QLabel operacao(LBLOPFI), moeda(LBLcMOPAGO);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBOPERACAO_FINANCEIRA, operacao, QStringLiteral("Operação Financeira")))
            return ja(CMBOPERACAO_FINANCEIRA);
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBMOEDAPAGO, moeda, QStringLiteral("Moeda de Pagamento")))
            return ja(CMBMOEDAPAGO);
        // The rate is a number with one decimal separator; its keys let no sign in,
        // so a pasted minus is no rate either.
        const auto cotacao = texto::Taxa::doBrasil(QString(TXTCFMPAGO->text()).replace(u'.', u','));
        if (!TXTCFMPAGO->text().isEmpty() && (!cotacao || *cotacao < texto::Taxa()))
            return ui::Inconsistencia{QStringLiteral("A COTAÇÃO INFORMADA NÃO E VALIDA ,POR FAVOR VERIFIQUE A COTAÇÃO DIGITADA"),
                                      TXTCFMPAGO, QString()};
        if (CHKAJUSTE->isChecked()) {
            // The keys let only an amount in; a pasted text that holds none, or a
            // negative one, is no value either, and is not marked as a charge.
            const std::pair<QLineEdit *, QString> exigidos[] = {{TXTvMulta, QStringLiteral("Valor da Multa")},
                                                                {TXTvJuros, QStringLiteral("Valor do Juros")},
                                                                {TXTvDesc, QStringLiteral("Valor de desconto")}};
            for (const auto &[caixa, legenda] : exigidos) {
                const QLabel lido(valorDigitado(caixa->text()) ? caixa->text() : QString());
                if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(lido, legenda))
                    return ja(caixa);
            }
        }
        // A discount beyond the value and its charges leaves nothing to pay but a
        // negative amount, which no settlement may carry.
        if (const auto aPagar = valorOpcional(LBLvDUPLFAT->text()); aPagar && *aPagar < texto::Dinheiro())
            return ui::Inconsistencia{QStringLiteral("O VALOR INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O VALOR DIGITADO"),
                                      CHKAJUSTE->isChecked() ? TXTvDesc : nullptr, QString()};
    } else if (m == modo::SELDETALHE) {
        // The operation refused is the detailed title's own, not the payment's.
        if (prc() == b::prc::Fatura && opfiDoTitulo_
            && (*opfiDoTitulo_ == 2 || *opfiDoTitulo_ == 7 || *opfiDoTitulo_ == 9 || *opfiDoTitulo_ == 14))
            return ui::Inconsistencia{
                QStringLiteral("Esta Operação Financeira Não E Permitido Utilizar Este Processo Para a Baixa da Conta "
                               "Corrente ,Por Favor Verifique a Operação Financeira e Utlilize o Processo Correto"),
                nullptr, QString()};
    } else if (m == modo::IMPORTAR) {
        if (TXTARQUIVO->text().trimmed().isEmpty())
            return ui::Inconsistencia{b::textoArquivoAusente(), TXTARQUIVO, QStringLiteral("ATENÇÃO"),
                                      ui::Mensagens::Icone::Alerta};
    }
    return std::nullopt;
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTSAIR_Click()
{
    db::FECHAR_LOG_FORMULARIO(QStringLiteral("FORMULARIO_PSE"), sessao().CUS);
    db::FECHAR_LOG_FORMULARIO(QStringLiteral("FORMULARIO"), sessao().CUS);
    b::descartarLote(LBLnLOG);
    ui::Tela::BTSAIR_Click();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::contextMenuEvent(QContextMenuEvent *e)
{
    // Only the window's own surface offers the menu, not a tab, frame or control on it.
    if (ui::naSuperficie(*this, corpo(), e->pos()))
        MNU_BAIXA->popup(e->globalPos());
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MNU_ESTORNAR_Click()
{
    abrirProcesso(QStringLiteral("ESTORNAR"));
}

} // namespace arv::lancamentos
