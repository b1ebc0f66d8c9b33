// The collections desk's event rules: the buttons under their error tags, what each
// filter does when it is chosen, typed into or left, and the checks a search runs first.

#include "finance/postings/collections/financeiro_frmdcc.h"

#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/postings/panels/pecas_paineis.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <limits>

namespace arv::lancamentos {

using paineis::kTituloAtencao;

namespace {

const QString kDataVazia = QStringLiteral("__/__/____");

bool ehEnter(const QKeyEvent *k)
{
    return ui::eventos::codigoTecla(k) == 13;
}

// A date typed in part or past the calendar (a search run by its key leaves the box
// unchecked) is kept as no day at all: it finds no invoice, never every one.
std::optional<QDate> dataDaCaixa(const ui::CaixaMascara *caixa)
{
    const QString t = caixa->texto();
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return texto::lerDataBrasil(t).value_or(QDate());
}

} // namespace

void FINANCEIRO_FRMDCC::ligar()
{
    aoClicarBotao(BTAJUDA, etiqueta(ui::proc::BTAJUDA_Click), "BTAJUDA_Click", [this] { BTAJUDA_Click(); });
    aoClicarBotao(BTCANCELAR, etiqueta(ui::proc::BtCancelar_Click), "BTCANCELAR_Click", [this] { BtCancelar_Click(); });
    aoClicarBotao(BtSair, etiqueta(ui::proc::BTSAIR_Click), "BTSAIR_Click ", [this] { BTSAIR_Click(); });
    // Taken over from the guarantee screen, with its tag.
    aoClicarBotao(BTPROTESTAR, QStringLiteral("D-0157-00100"), "BTGARANTIA_Click", [this] { BTPROTESTAR_Click(); });
    aoClicarBotao(BtAlterar, etiqueta(ui::proc::LIMPAR_CAMPOS), "BtAlterar_Click", [this] { BtAlterar_Click(); });
    aoClicarBotao(BtAviso, etiqueta(ui::proc::CARREGAR_COMBO), "BtAviso_Click", [this] { BtAviso_Click(); });
    aoClicarBotao(BTPESQUISAR, QStringLiteral("F-0248-00510"), "BTPESQUISAR_Click", [this] { BTPESQUISAR_Click(); });
    aoClicarBotao(BTRELATORIO, QStringLiteral("F-0248-00510"), "BTPESQUISAR_Click", [this] { BTRELATORIO_Click(); });

    connect(GRIDDADOS, &arv::ui::Grade::cellDoubleClicked, this, [this](int r, int) {
        guardar(QStringLiteral("F-0054-00033"), QStringLiteral("GRIDDADOS_DblClick"),
                [this, r] { GRIDDADOS_DblClick(r + 1); });
    });
}

void FINANCEIRO_FRMDCC::ligarFiltros()
{
    // Party: on the receivables a type only lists its names (no trap of its own, the
    // search left as it was); the payables are narrowed by the type alone, so there it
    // withdraws the list on show and offers the search, which would stay hidden. A name
    // (and the branch picker's choice) asks for a new search, and so does the party
    // given up: the search hidden after the last one could not run without it.
    using P = partes::EventoParte;
    const auto tipo = [this] {
        PAINEL->CMBTIPORAZAO_Click();
        if (lado() == dcc::Lado::Pagar && !PAINEL->CMBTIPORAZAO->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    };
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima(), {}, false, tipo},
                                                     {P::CMBRAZAOSOCIAL_Click, "F-0248-00529"},
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, "F-0248-00530", {}, true},
                                                     {P::LBLMTIPORAZAO_Click, "F-0248-00528", {}, true}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});

    // Receivables' due window and status.
    aoEscolher(CMBOPCAO_PESQUISA, "F-0248-00503", "ATUALIZAR_PESQUISA", [this] {
        CMBOPCAO_PESQUISA_Click();
        ATUALIZAR_PESQUISA();
    });
    for (QCheckBox *c : {CHKPENDENTE, CHKPAGO})
        connect(c, &QCheckBox::clicked, this, [this] {
            guardar(QStringLiteral("F-0248-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] { ATUALIZAR_PESQUISA(); });
        });

    // Date block.
    // Ready for the digits: a kind chosen or a caption clicked puts the cursor at the box's first free position.
    ligarDatas({.etiquetas = etiquetasNumeradas(QStringLiteral("F-0248-")),
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .foco = Qt::TabFocusReason,
                .digitarAtualiza = true});

    // Ordering and layout.
    aoEscolher(CMBORDENAR, "F-0248-00500", "CMBORDENAR_Click", [this] {
        if (!CMBORDENAR->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    // The layout list drops every typed key, Backspace and Enter included, under its own tag.
    aoTecla(CMBGRID, "F-0248-00502", QStringLiteral("CMBGRID_KeyPress "),
            [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; });
    // Another layout picked after a search needs a new search to show it: the
    // button the last load hid comes back, as for an ordering.
    aoEscolher(CMBGRID, "F-0248-00503", "ATUALIZAR_PESQUISA", [this] {
        if (!CMBGRID->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMORDENAR, "F-0248-00501", "LBLMORDENAR_Click", [this] {
        CMBORDENAR->setCurrentIndex(-1);
        CMBORDENAR->setFocus(Qt::OtherFocusReason);
    });

    // Invoice note.
    paineis::ligarFiltroNota(*this, {TXTNR_NFFAT, CMBMODELO_NFFATURA, MSKDT_NFFAT, &modeloNota,
                                     QStringLiteral("TXTNR_NFFAT_LostFocus "), [this] { TXTNR_NFFAT_LostFocus(); },
                                     QStringLiteral("F-0248-00564"), QStringLiteral("MSKDT_NFFAT_LostFocus"),
                                     [this] { ATUALIZAR_PESQUISA(); }});
    aoTecla(MSKDT_EM, "F-518-00105", "MSKDT_EM_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        MSKDT_VENCTO->setFocus(Qt::TabFocusReason);
        return true;
    });
    // An accepted date narrows the next search: the list on show goes.
    ui::aoSairDataDaPesquisa(
        *this, MSKDT_EM, "F-518-00106", QStringLiteral("MSKDT_EM_LostFocus"), [this] { ATUALIZAR_PESQUISA(); },
        [this](const QString &data) { return ui::CONSISTIR_DATA_PASSADA(data, sessao().data); });

    // A number, value or due date typed, or emptied by hand, asks for a new search once
    // the box is left.
    for (QLineEdit *e : {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat})
        aoSair(e, "F-0248-00503", "ATUALIZAR_PESQUISA", [this, e] {
            if (!e->text().isEmpty() || ui::esvaziadaPeloUsuario(e))
                ATUALIZAR_PESQUISA();
        });
    ui::aoSairDataDaPesquisa(*this, MSKDT_VENCTO, "F-0248-00503", QStringLiteral("ATUALIZAR_PESQUISA"),
                             [this] { ATUALIZAR_PESQUISA(); });
}

// ---- Filter reactions -----------------------------------------------------------------------

void FINANCEIRO_FRMDCC::ATUALIZAR_PESQUISA()
{
    guardar(QStringLiteral("F-0248-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] {
        BTPESQUISAR->show();
        mostrarPagina(PAGINA_RESULTADO, false);
    });
}

bool FINANCEIRO_FRMDCC::blocoDatasAplica() const
{
    // The receivables' due window leaves the date block to "TUDO"; the payables always read it.
    return lado() == dcc::Lado::Pagar || CMBOPCAO_PESQUISA->currentText() == u"TUDO";
}

void FINANCEIRO_FRMDCC::CMBOPCAO_PESQUISA_Click()
{
    if (CMBOPCAO_PESQUISA->currentText().isEmpty())
        return;
    FRADATAS->setEnabled(blocoDatasAplica());
}

void FINANCEIRO_FRMDCC::TXTNR_NFFAT_LostFocus()
{
    const QString texto = TXTNR_NFFAT->text();
    if (texto.isEmpty()) {
        if (ui::esvaziadaPeloUsuario(TXTNR_NFFAT))
            ATUALIZAR_PESQUISA();
        return;
    }
    // A number beyond 32 bits can name no note: it is refused as an unknown one.
    const std::optional<qint64> nr = db::chaveNumerica(texto);
    const bool cabe = nr && *nr >= 0 && *nr <= std::numeric_limits<qint32>::max();
    const db::Verificacao v = cabe ? CONSISTIR_NF_FATURA(modeloNota.value_or(kQualquerModelo), PSE.value_or(0),
                                                         static_cast<qint32>(*nr))
                                   : CONSISTIR_NF_FATURA(kQualquerModelo, PSE.value_or(0), -1);
    if (ui::aceitar(v, this)) {
        ATUALIZAR_PESQUISA();
        return;
    }
    ui::recusarNumero(TXTNR_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
}

// ---- Before a search --------------------------------------------------------------------------

std::optional<ui::Inconsistencia> FINANCEIRO_FRMDCC::CONSISTE()
{
    if (LBLPROCESSO == ui::modo::INFORMAR && blocoDatasAplica())
        return CONSISTE_TEMPO();
    if (LBLPROCESSO == u"PROTESTAR")
        return CONSISTE_PROTESTO();
    if (LBLPROCESSO == u"INCLUIR")
        return CONSISTE_ACORDO();
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMDCC::CONSISTE_TEMPO()
{
    // A date column first; no kind chosen adds no condition and passes; an untouched
    // box of any kind, the day and year included, is asked for by its message. The
    // check is numbered with the block's other procedures.
    return consistirGuardado(QStringLiteral("F-0248-00550"), QStringLiteral("CONSISTE_TEMPO"),
                             [this] { return ui::BlocoDatas::CONSISTE_TEMPO(this); });
}

std::optional<duplifat::FiltroData> FINANCEIRO_FRMDCC::filtroData() const
{
    if (!blocoDatasAplica() || CMBDATA->currentText().isEmpty())
        return std::nullopt;
    const std::optional<duplifat::ColunaData> coluna = duplifat::colunaDataDoTexto(CMBFILTRO->currentText());
    if (!coluna)
        return std::nullopt;
    duplifat::FiltroData d;
    d.coluna = *coluna;
    d.entradas.legenda = CMBFILTRO->currentText();
    d.entradas.tipo = CMBDATA->currentText();
    d.entradas.data = MSKDATA->texto();
    d.entradas.inicio = MSKDATAINICIO->texto();
    d.entradas.fim = MSKDATAFIM->texto();
    return d;
}

bool FINANCEIRO_FRMDCC::lerNumero(QLineEdit *caixa, std::optional<qint64> &numero)
{
    numero.reset();
    const QString t = caixa->text().trimmed();
    if (t.isEmpty())
        return true;
    // Digits only by key; a number beyond 32 bits is searched and finds no title.
    numero = db::chaveNumerica(t);
    if (numero)
        return true;
    ui::MSG(QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO"), kTituloAtencao, this);
    caixa->clear();
    caixa->setFocus(Qt::OtherFocusReason);
    return false;
}

bool FINANCEIRO_FRMDCC::lerValor(std::optional<texto::Dinheiro> &valor, bool &semTitulo)
{
    valor.reset();
    semTitulo = false;
    const QString t = TXTvDuplFat->text().trimmed();
    if (t.isEmpty())
        return true;
    valor = texto::Dinheiro::doBrasil(t);
    // A third decimal is a number all the same: no title holds it, so it finds none.
    semTitulo = texto::Dinheiro::doBrasilSoArredondado(t);
    if (valor || semTitulo)
        return true;
    ui::MSG(QStringLiteral("O VALOR INFORMADO NÃO E VALIDO"), kTituloAtencao, this);
    TXTvDuplFat->clear();
    TXTvDuplFat->setFocus(Qt::OtherFocusReason);
    return false;
}

std::optional<dcc::FiltroFatura> FINANCEIRO_FRMDCC::filtroFatura()
{
    dcc::FiltroFatura f;
    if (!lerNumero(TXTNR_DESPREC, f.nrReceita) || !lerNumero(TXTNR_DUPLFAT, f.nrFatura) || !lerValor(f.valor, f.valorSemTitulo))
        return std::nullopt;
    f.parte = parteDoFiltro(*PAINEL, false);
    f.pendentes = CHKPENDENTE->isChecked();
    f.ajustadas = CHKPAGO->isChecked();
    f.janela = paineis::janelaDoTexto(CMBOPCAO_PESQUISA->currentText()).value_or(paineis::Janela::Vencidas);
    f.hoje = paineis::hoje();
    f.data = filtroData();
    f.emissao = dataDaCaixa(MSKDT_EM);
    f.vencimento = dataDaCaixa(MSKDT_VENCTO);
    // The note's number was checked when its box was left; one searched by the key
    // unchecked and read as no number names no note (-1, which none carries).
    const std::optional<qint64> nota = db::chaveNumerica(TXTNR_NFFAT->text());
    if (nota && *nota <= std::numeric_limits<qint32>::max()) {
        f.nrNota = static_cast<qint32>(*nota);
        f.modeloNota = modeloNota;
    } else if (!TXTNR_NFFAT->text().trimmed().isEmpty()) {
        f.nrNota = -1;
    }
    f.dataNota = dataDaCaixa(MSKDT_NFFAT);
    f.ordem = CMBORDENAR->currentText();
    return f;
}

std::optional<dcc::FiltroDuplicata> FINANCEIRO_FRMDCC::filtroDuplicata()
{
    dcc::FiltroDuplicata f;
    if (!lerNumero(TXTNR_DESPREC, f.nrDespesa) || !lerNumero(TXTNR_DUPLFAT, f.nrDuplicata) || !lerValor(f.valor, f.valorSemTitulo))
        return std::nullopt;
    f.passo = PSE;
    f.hoje = paineis::hoje();
    f.data = filtroData();
    // A party type alone narrows the bills.
    f.parte = parteDoFiltro(*PAINEL, true);
    f.ordem = CMBORDENAR->currentText();
    return f;
}

} // namespace arv::lancamentos
