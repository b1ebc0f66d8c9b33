// The settlement screen's account and search: the account the batch moves, the
// party and date filters of the search, and the list of open titles.

#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/db/configuracao.h"
#include "core/db/relogio.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "finance/ledger/moeda_conta_dados.h"
#include "finance/ledger/notas_fiscais.h"
#include "core/ui/validacao.h"
#include "core/records/guardas.h"
#include "finance/postings/posting/lancamento_dados.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_tela_interno.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace baixa_tela;
namespace b = baixa;

namespace {

// Tag of the list's procedure, recorded under this screen's own number.
constexpr int kCarregarPdcia = 44;

} // namespace

// ---- account ----

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CARREGAR_CONTACORRENTE()
{
    // Its own tag, whichever handler asked for the list.
    guardar(QStringLiteral("F-0052-05093"), QStringLiteral("CARREGAR_CONTACORRENTE"), [this] {
        if (OPTCCATIVA->isChecked())
            ui::PREENCHER_COMBO_CONTA(CMBNOME_CONTA);
        else if (OPTCCENCERRADA->isChecked())
            ui::PREENCHER_COMBO_CONTA_ENCERRADA(CMBNOME_CONTA);
        else
            ui::PREENCHER_COMBO_CONTA_TODAS(CMBNOME_CONTA);
    });
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBNOME_CONTA_Click()
{
    if (CMBNOME_CONTA->currentText().isEmpty())
        return;
    // The live account of the name: the settlement is written against it. An account
    // deleted since the list was filled leaves none chosen, and Confirmar asks for one.
    const std::optional<qint32> conta = contaBancariaViva(CMBNOME_CONTA->currentText());
    LBLcCTA = conta ? QString::number(*conta) : QString();
    EXIBIR_FRACONTA_CORRENTE();
    BtConfirmar->show();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::EXIBIR_FRACONTA_CORRENTE()
{
    guardar(QStringLiteral("F-0052-05100"), QStringLiteral("EXIBIR_FRACONTA_CORRENTE"), [this] {
        // The name with its check digit, the branch and the bank, as the posting screen reads
        // them; with no live account the panel shows none, never the account chosen before.
        const std::optional<ContaExibida> conta =
            LBLcCTA.isEmpty() ? std::nullopt : contaExibida(LBLcCTA.toInt());
        LBLNOMECTA_CORRENTE->setText(conta ? conta->nomeConta : QString());
        LBLAGENCIA->setText(conta ? conta->agencia : QString());
        LBLFANTASIABCO->setText(conta ? conta->banco : QString());
        FRACONTA_MOVIMENTO->hide();
        FRACONTA_MOVIMENTO_CORRENTE->show();
    });
}

// ---- search ----

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::ligarFiltrosTitulo()
{
    const auto vazia = QStringLiteral("__/__/____");
    // Enter: the next box, or a new search.
    aoEnter(TXTNR_NFFAT, 559, QStringLiteral("TXTNR_NFFAT_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });
    // The invoice note's date key has no tag of its own.
    aoEnter(MSKDT_NFFAT, ui::Etiqueta::anonima(), QStringLiteral("MSKDT_NFFAT_KeyPress"),
            [this] { ATUALIZAR_PESQUISA(); });
    aoEnter(TXTNR_DESPREC, 5004, QStringLiteral("TXTNR_DESPREC_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });
    aoEnter(TXTNR_DUPLFAT, 5006, QStringLiteral("TXTNR_DUPLFAT_KeyPress"), [this] {
        TXTvDuplFat->setFocus(Qt::TabFocusReason);
        ATUALIZAR_PESQUISA();
    });
    aoEnter(TXTvDuplFat, 5009, QStringLiteral("TXTvDuplFat_KeyPress"), [this] { MSKDT_EM->setFocus(Qt::TabFocusReason); });
    aoEnter(MSKDT_EM, 5011, QStringLiteral("MSKDT_EM_KeyPress"), [this] { MSKDT_VENCTO->setFocus(Qt::TabFocusReason); });
    aoEnter(MSKDT_VENCTO, 5013, QStringLiteral("MSKDT_VENCTO_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });

    // Leaving: each box checked as it is left; a refused one is emptied.
    aoSair(TXTNR_NFFAT, 560, QStringLiteral("TXTNR_NFFAT_LostFocus"), [this] {
        if (TXTNR_NFFAT->text().isEmpty())
            return;
        const qint64 modelo = LBLmDFat.isEmpty() ? 9 : LBLmDFat.toLongLong();
        // Pasted text that reads as no number names no note: told not found.
        bool ok = false;
        const qint64 nr = TXTNR_NFFAT->text().toLongLong(&ok);
        if (ui::aceitar(CONSISTIR_NF_FATURA_DC(modelo, LBLTIPO, ok ? std::optional<qint64>(nr) : std::nullopt), this))
            return;
        TXTNR_NFFAT->clear();
        TXTNR_NFFAT->setFocus(Qt::OtherFocusReason);
    });
    aoSair(MSKDT_NFFAT, 564, QStringLiteral("MSKDT_NFFAT_LostFocus"), [this, vazia] {
        if (MSKDT_NFFAT->vazia())
            return;
        if (ui::CONSISTIR_DATA(MSKDT_NFFAT->text()))
            ATUALIZAR_PESQUISA();
        else
            MSKDT_NFFAT->setText(vazia);
    });
    aoSair(TXTNR_DESPREC, 5005, QStringLiteral("TXTNR_DESPREC_LostFocus"), [this] {
        if (!TXTNR_DESPREC->text().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoSair(TXTNR_DUPLFAT, 5007, QStringLiteral("TXTNR_DUPLFAT_LostFocus"), [this] {
        // Only a bill is looked up: the invoice number of the receivable side goes to the search as typed.
        if (TXTNR_DUPLFAT->text().isEmpty() || LBLTIPO != u"DEBITO")
            return;
        // Text that reads as no number names no bill: the check tells it not found.
        const auto nr = numero(TXTNR_DUPLFAT->text());
        if (ui::aceitar(db::CONSISTIR_DUPLICATA_EXISTE(nr), this))
            return;
        TXTNR_DUPLFAT->clear();
        TXTNR_DUPLFAT->setFocus(Qt::OtherFocusReason);
    });
    aoSair(TXTvDuplFat, 5010, QStringLiteral("TXTvDuplFat_LostFocus"), [this] {
        if (!TXTvDuplFat->text().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoSair(MSKDT_EM, 5012, QStringLiteral("MSKDT_EM_LostFocus"), [this, vazia] {
        if (!MSKDT_EM->vazia() && !ui::CONSISTIR_DATA_PASSADA(MSKDT_EM->text(), sessao().data))
            MSKDT_EM->setText(vazia);
    });
    aoSair(MSKDT_VENCTO, 5014, QStringLiteral("MSKDT_VENCTO_LostFocus"), [this, vazia] {
        if (MSKDT_VENCTO->vazia())
            return;
        if (ui::CONSISTIR_DATA(MSKDT_VENCTO->text()))
            ATUALIZAR_PESQUISA();
        else
            MSKDT_VENCTO->setText(vazia);
    });

    // The model of the note, and the captions that empty a group.
    aoEscolher(CMBMODELO_NFFATURA, 561, QStringLiteral("CMBMODELO_NFFATURA_Click"), [this] {
        if (CMBMODELO_NFFATURA->currentText().isEmpty())
            return;
        TXTNR_NFFAT->clear();
        LBLmDFat = QString::number(db::OBTER_CODIGO(CMBMODELO_NFFATURA->currentText(),
                                                    QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                                                    QStringLiteral("MODELO_NFFATURA"), QStringLiteral("mDFat")));
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(findChild<QLabel *>(QStringLiteral("LBLMDOCFATURA")), 565, QStringLiteral("LBLMDOCFATURA_Click"), [this, vazia] {
        CMBMODELO_NFFATURA->setCurrentIndex(-1);
        TXTNR_NFFAT->clear();
        LBLmDFat.clear();
        MSKDT_NFFAT->setText(vazia);
        ATUALIZAR_PESQUISA();
    });
    // The heading is one caption, shown over the five boxes: a click on any part of it clears them.
    for (QLabel *legenda : legendasNumeros_)
        aoRotulo(legenda, 5008, QStringLiteral("LBLMNUMERO_Click "), [this, vazia] {
            for (QLineEdit *e : {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat})
                e->clear();
            MSKDT_EM->setText(vazia);
            MSKDT_VENCTO->setText(vazia);
            ATUALIZAR_PESQUISA();
        });
    aoClicarBotao(OPTNFFATURA, QStringLiteral("F-0247-05002"), QStringLiteral("CMBOPCAO_PESQUISA_Click"),
                  [this] { OPTNFFATURA_Click(); });
    aoClicarBotao(OPTNFDUPLICATA, QStringLiteral("F-0247-05003"), QStringLiteral("CMBOPCAO_PESQUISA_Click"),
                  [this] { OPTNFDUPLICATA_Click(); });
}

// The boxes keep what was typed, for the other side's columns at the next search.
void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::OPTNFFATURA_Click()
{
    LBLTIPO = QStringLiteral("CREDITO");
    LBLMDESPREC->setText(QStringLiteral("   NR RECEITA           NR FATURA        VALOR FATURA      EMISSÃO  VENCTO"));
    dividirCabecalho(*LBLMDESPREC, legendasNumeros_);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::OPTNFDUPLICATA_Click()
{
    LBLTIPO = QStringLiteral("DEBITO");
    LBLMDESPREC->setText(QStringLiteral("  NR DESPESA        NR DUPLICATA   VALOR DUPLICATA   EMISSÃO  VENCTO"));
    dividirCabecalho(*LBLMDESPREC, legendasNumeros_);
}

// A changed criterion offers the search again, in every process: the list on screen
// no longer matches the filters.
void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::ATUALIZAR_PESQUISA()
{
    BTPESQUISAR->show();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->currentText().isEmpty())
        return;
    PAINEL->CMBTIPORAZAO_Click();
    LBLIDtRS = PAINEL->parte.IDtRS;
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBRAZAOSOCIAL_Click()
{
    // A head office opens the branch picker: the head office alone, one branch or the group.
    PAINEL->CMBRAZAOSOCIAL_Click();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::parteEscolhida()
{
    const partes::ParteEscolhida &p = PAINEL->parte;
    LBLCRS = p.CRS;
    LBLIDtRS = p.IDtRS;
    LBLCMZ = p.CMZ;
    LBLTIPOCST_RS = p.tipoEscolha;
    botao(Botao::BtCancelar)->show();
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::LBLRAZAOSOCIAL_Click()
{
    // No party: the lists come back empty of a choice, and no scope of an earlier
    // head office stays for the next party.
    PAINEL->limpar();
    CMBTIPORAZAO->setCurrentIndex(-1);
    PAINEL->FRARAZAO->show();
    FRAMOSTRARRS->hide();
    LBLCRS.clear();
    LBLIDtRS.clear();
    LBLCMZ.clear();
    LBLTIPOCST_RS.clear();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBOPCAO_PESQUISA_Click()
{
    const QString t = CMBOPCAO_PESQUISA->currentText();
    if (t.isEmpty())
        return;
    FRADATAS->hide();
    if (t == u"TUDO") {
        // The block covers the large label again; its text stays.
        FRADATAS->show();
        LBLTEMPO->hide();
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto"), QStringLiteral("Data Pagto")});
        CMBFILTRO->setCurrentIndex(1);
        CMBFILTRO_Click();
    } else {
        LBLTEMPO->show();
        LBLTEMPO->setText(t);
        QFont f = LBLTEMPO->font();
        f.setPointSize(t.size() < 10 ? 38 : 20);
        LBLTEMPO->setFont(f);
    }
    ATUALIZAR_PESQUISA();
}


void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTLIMPA_PESQUISA_Click()
{
    LBLRAZAOSOCIAL_Click();
    // As a click on "Opcoes de Filtro ": no kind of date, its list rebuilt, the search re-armed.
    CMBDATA->setCurrentIndex(-1);
    CMBFILTRO_Click();
    ATUALIZAR_PESQUISA();
    CMBMODELO_NFFATURA->setCurrentIndex(-1);
    TXTNR_NFFAT->clear();
    LBLmDFat.clear();
    MSKDT_NFFAT->clear();
    CMBOPCAO_PESQUISA->setCurrentIndex(CMBOPCAO_PESQUISA->findText(QStringLiteral("TUDO")));
    CMBOPCAO_PESQUISA_Click();
    for (QLineEdit *e : {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat})
        e->clear();
    MSKDT_EM->clear();
    MSKDT_VENCTO->clear();
    CMBEMPRESA->setCurrentIndex(-1);
    LBLCE.clear();
}

static b::FiltroTitulos filtroDaTela(const FINANCEIRO_FRMBAIXA_CONCILIABANCARIA &t)
{
    b::FiltroTitulos f;
    f.lado = b::ladoDoTipo(t.LBLTIPO);
    f.soBoletos = t.PRC.value_or(0) == b::prc::Boleto;
    f.janela = t.CMBOPCAO_PESQUISA->currentText();
    f.colunaData = t.CMBFILTRO->currentText();
    f.tipoData = t.CMBDATA->currentText();
    f.data = t.MSKDATA->text();
    f.dataInicio = t.MSKDATAINICIO->text();
    f.dataFim = t.MSKDATAFIM->text();
    if (!t.CMBTIPORAZAO->currentText().isEmpty())
        f.IDtRS = numero(t.LBLIDtRS);
    // The party narrows the list while its name stands in the name list; a redraw
    // shows the lists again, so nothing hidden narrows it.
    if (!t.CMBRAZAOSOCIAL->currentText().isEmpty()) {
        f.CRS = numero(t.LBLCRS);
        f.grupo = t.LBLTIPOCST_RS == u"MATRIZ + FILIAL";
        f.CMZ = numero(t.LBLCMZ);
    }
    f.nrNFFat = t.TXTNR_NFFAT->text();
    f.dtNFFat = t.MSKDT_NFFAT->text();
    if (!t.CMBMODELO_NFFATURA->currentText().isEmpty()) {
        const qint32 m = db::OBTER_CODIGO(t.CMBMODELO_NFFATURA->currentText(), QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                                          QStringLiteral("MODELO_NFFATURA"), QStringLiteral("mDFat"));
        f.mDFat = m;
    }
    f.nrLancamento = t.TXTNR_DESPREC->text();
    f.nrTitulo = t.TXTNR_DUPLFAT->text();
    f.valor = t.TXTvDuplFat->text();
    f.dtEmissao = t.MSKDT_EM->text();
    f.dtVencimento = t.MSKDT_VENCTO->text();
    if (!t.CMBEMPRESA->currentText().isEmpty() && !t.LBLCE.isEmpty())
        f.CE = numero(t.LBLCE);
    f.ordem = t.CMBORDENAR->currentText();
    return f;
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTPESQUISAR_Click()
{
    if (consistir())
        CARREGAR_GRIDPDCIA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CARREGAR_GRIDPDCIA()
{
    guardar(kCarregarPdcia, QStringLiteral("CARREGAR_GRIDPDCIA "), [this] {
        CMBGRID->setCurrentIndex(CMBGRID->findText(QStringLiteral("NORMAL")));
        ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, LBLTIPO, QStringLiteral("NORMAL"), QStringLiteral("PADRAO"));
        mQTDE_PESQUISA = 0;
        const b::FiltroTitulos f = filtroDaTela(*this);
        if (const auto recusa = b::checarFiltro(f)) {
            // The list is emptied: neither the last search's count and totals nor
            // its conclusion stay beside it.
            BtConcluir->hide();
            for (QLabel *l : {LBLITENSELECIONADOS, LBLTOTAL, LBLPAGO, LBLABERTO})
                l->clear();
            ui::mostrarAviso(*recusa, this);
            return;
        }
        const b::ListaTitulos lista = b::listarTitulosAbertos(f, db::agora().date());
        GRIDDADOS->adicionarLinhas(lista.linhas);
        mQTDE_PESQUISA = lista.quantidade;
        opfiDaLista_ = lista.OPFI;
        // The operation of the last title listed that has one, as the list leaves it.
        for (auto it = opfiDaLista_.rbegin(); it != opfiDaLista_.rend(); ++it)
            if (*it) {
                LBLOPFI = QString::number(**it);
                break;
            }
        BtConcluir->hide();
        // A list cut at the limit ends at its message: the titles listed so far stay,
        // uncoloured, with no count, totals or conclusion, as they would stand for the
        // whole search; nor do an earlier search's figures stay beside them. The
        // limit is told only when titles were left out.
        if (lista.excedeu) {
            for (QLabel *l : {LBLITENSELECIONADOS, LBLTOTAL, LBLPAGO, LBLABERTO})
                l->clear();
            ui::MSG(b::textoLimiteLista(), QString(), this);
            return;
        }
        if (lista.linhas.empty()) {
            // Nor does an empty list keep an earlier search's count and totals, which
            // beside it would read as its own.
            for (QLabel *l : {LBLITENSELECIONADOS, LBLTOTAL, LBLPAGO, LBLABERTO})
                l->clear();
            ui::Mensagens::atual().mostrar(this,
                                           QStringLiteral("Não Ocorreu Seleção de registros,Com os Filtros Selecionado(s) !"),
                                           QStringLiteral("Atenção Informação p/Usuario"),
                                           ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
            return;
        }
        LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(lista.quantidade));
        LBLTOTAL->setText(lista.total.formatar());
        LBLPAGO->setText(lista.pago.formatar());
        LBLABERTO->setText((lista.total - lista.pago).formatar());
        LBLAJUDA->setText(QStringLiteral("Selecione o Item para Baixa Dando um Duplo Click no item da Grid"));
        // Marked titles green, the others light red.
        for (int r = 1; r < GRIDDADOS->linhas(); ++r) {
            const bool marcado = GRIDDADOS->texto(r, ui::ColunaParcela::NBAIXA) == u"SIM";
            const QColor cor = marcado ? QColor(0, 255, 0) : QColor(255, 192, 192);
            GRIDDADOS->definirCorLinha(r, cor);
        }
        // Settling is offered while the list holds a marked title; the reconciliation concludes nothing.
        BtConcluir->setVisible(lista.algumMarcado && prc() != b::prc::Conciliacao);
        mostrarAba(Resultado, true);
        TABGERAL->setCurrentIndex(Resultado);
    });
}

} // namespace arv::lancamentos
