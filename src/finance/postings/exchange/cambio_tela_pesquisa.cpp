// The exchange screen's title search: what each filter does when it is chosen,
// typed into or left, the filter the search runs with, and the list it fills.

#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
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
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace arv::lancamentos {

using namespace cambio_tela;

void FINANCEIRO_FRMCAMBIO::ligarPesquisa()
{
    // Party: the type, the name, the branch picker for a head office, the reset. The
    // type's caption empties the party and the type but leaves the lists in place. A
    // party given up by the user asks for a new search: the search hidden after the
    // last one could not run without it.
    using P = partes::EventoParte;
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima(), {}, true},
                                                     {P::CMBRAZAOSOCIAL_Click, "F-518-00529"},
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, "F-518-00530", {}, true,
                                                      [this] { LBLRAZAOSOCIAL_Click(); }},
                                                     {P::LBLMTIPORAZAO_Click, "F-518-00528", {}, true,
                                                      [this] { LBLRAZAOSOCIAL_Click(); }}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});

    // Due window and date block.
    aoEscolher(CMBOPCAO_PESQUISA, "F-0430-00019", "CMBOPCAO_PESQUISA_Click", [this] {
        CMBOPCAO_PESQUISA_Click();
        // Every date again is a new filter too: a list found under another horizon no
        // longer answers it, and without this the search could not be run for it.
        if (CMBOPCAO_PESQUISA->currentText() == u"TUDO")
            ATUALIZAR_PESQUISA();
    });
    // The date block; a box left is checked by its kind (a kind's empty box is left
    // alone), the check telling its own refusal before the screen's.
    std::vector<EtiquetaEvento> datas = etiquetasNumeradas(
        QStringLiteral("F-518-"), {Evento::CMBFILTRO_Click, Evento::CMBDATA_Click, Evento::LBLMFILTRAR_Click,
                                   Evento::LBLMSEL_Click, Evento::LBLMDATA_Click, Evento::LBLINICIO_Click,
                                   Evento::LBLFIM_Click, Evento::MSKDATA_LostFocus, Evento::MSKDATAINICIO_LostFocus,
                                   Evento::MSKDATAFIM_LostFocus});
    datas.push_back({Evento::MSKDATAINICIO_KeyPress, {}, {}});
    ligarDatas({.etiquetas = std::move(datas),
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .saidaData = SaidaData::PorTipo,
                .digitarAtualiza = true});

    // Company, and open or paid. A company chosen or given up narrows the next
    // search: it is offered again and the list of the other company withdrawn, or
    // the search hidden after the last one could not run with it.
    aoEscolher(CMBEMPRESA, "F-518-05135", "CMBEMPRESA_Click", [this] {
        if (CMBEMPRESA->currentText().isEmpty())
            return;
        LBLCE = CMBEMPRESA->currentText() == u"TODAS" ? std::nullopt
                                                      : std::optional<qint64>(CMBEMPRESA->currentData().toLongLong());
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMFIN_EMPRESA, "F-518-05136", "LBLMFIN_EMPRESA_Click", [this] {
        CMBEMPRESA->setCurrentIndex(-1);
        LBLCE.reset();
        ATUALIZAR_PESQUISA();
    });
    connect(CHKPAGO, &QCheckBox::clicked, this, [this] {
        guardar(QStringLiteral("F-518-05137"), QStringLiteral("CHKPAGO_Click"), [this] { statusClicado(CHKPAGO); });
    });
    connect(CHKPENDENTE, &QCheckBox::clicked, this, [this] {
        guardar(QStringLiteral("F-518-05138"), QStringLiteral("CHKPENDENTE_Click "),
                [this] { statusClicado(CHKPENDENTE); });
    });

    // Fiscal note of the invoice.
    aoEnter(TXTNR_NFFAT, "F-0248-00559", "TXTNR_NFFAT_KeyPress ", [this] { ATUALIZAR_PESQUISA(); });
    aoSair(TXTNR_NFFAT, "F-0248-00560", "TXTNR_NFFAT_LostFocus", [this] {
        // Emptied by hand it narrows the search no more: a change as well.
        if (TXTNR_NFFAT->text().isEmpty()) {
            if (ui::esvaziadaPeloUsuario(TXTNR_NFFAT))
                ATUALIZAR_PESQUISA();
            return;
        }
        // A number no note can carry is told as one not on file.
        const std::optional<qint64> nr = db::chaveNumerica(TXTNR_NFFAT->text());
        const qint32 modelo = static_cast<qint32>(LBLmDFat.value_or(kQualquerModelo));
        // A note accepted narrows the next search: the list on show goes.
        if (ui::aceitar(CONSISTIR_NF_FATURA(modelo, PSE.value_or(0), nr.value_or(-1)), this)) {
            ATUALIZAR_PESQUISA();
            return;
        }
        ui::recusarNumero(TXTNR_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
    });
    aoEscolher(CMBMODELO_NFFATURA, "F-0248-00561", "CMBMODELO_NFFATURA_Click", [this] {
        if (CMBMODELO_NFFATURA->currentText().isEmpty())
            return;
        TXTNR_NFFAT->clear();
        LBLmDFat = CMBMODELO_NFFATURA->currentData().toLongLong();
        ATUALIZAR_PESQUISA();
    });
    // Enter in the note's date traps nothing of its own.
    aoEnter(MSKDT_NFFAT, {}, "MSKDT_NFFAT_KeyPress", [this] { ATUALIZAR_PESQUISA(); });
    ui::aoSairDataDaPesquisa(*this, MSKDT_NFFAT, "F-0248-00564", QStringLiteral("MSKDT_NFFAT_LostFocus"),
                             [this] { ATUALIZAR_PESQUISA(); });
    aoEnter(MSKDT_EM, "F-0248-05016", "MSKDT_EM_KeyPress", [this] { MSKDT_VENCTO->setFocus(Qt::TabFocusReason); });
    ui::aoSairDataDaPesquisa(
        *this, MSKDT_EM, "F-0248-05017", QStringLiteral("MSKDT_EM_LostFocus"), [this] { ATUALIZAR_PESQUISA(); },
        [this](const QString &data) { return ui::CONSISTIR_DATA_PASSADA(data, sessao().data); });

    // Customer order: its kind, by code or by number, and the item.
    aoEscolher(CMBTIPO_OC, "F-0248-00583", "CMBTIPOOCC_Click ", [this] {
        if (CMBTIPO_OC->currentText().isEmpty())
            return;
        // The kind is of the side searched: before the first search there is none, and
        // the code stays as it was. This screen searches receivables only.
        if (LBLTIPO == u"CREDITO")
            LBLIDtOC = CMBTIPO_OC->currentData().toLongLong();
        ATUALIZAR_PESQUISA();
        TXTOC->clear();
        TXTOC->setFocus(Qt::OtherFocusReason);
    });
    connect(OPTOC, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0248-00586"), QStringLiteral("OPTOCC_Click"), [this] { opcaoOrdem(false); });
    });
    connect(OPTNR_OC, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0248-00587"), QStringLiteral("OPTNR_OCC_Click"), [this] { opcaoOrdem(true); });
    });
    // The order's kind and the order emptied by their captions narrow the search no
    // more: it is offered again.
    aoRotulo(LBLMTIPO_OC, "F-0248-00588", "LBLMTIPO_OCC_Click", [this] {
        CMBTIPO_OC->setCurrentIndex(-1);
        LBLIDtOC.reset();
        ATUALIZAR_PESQUISA();
        CMBTIPO_OC->setFocus(Qt::OtherFocusReason);
    });
    aoRotulo(LBLMPESQUISA_OC, "F-0248-00589", "LBLMPESQUISA_OCC_Click", [this] {
        TXTOC->clear();
        ATUALIZAR_PESQUISA();
        TXTOC->setFocus(Qt::OtherFocusReason);
    });
    aoRotulo(LBLmItemOCC, "F-0248-00592", "LBLmItemOCC_Click", [this] { TXTItemOC->clear(); });
    // The order's number and its item: one key rule, each under its own tag.
    const std::pair<QLineEdit *, std::pair<const char *, const char *>> teclasOrdem[] = {
        {TXTOC, {"F-0248-00584", "TXTOCC_KeyPress"}}, {TXTItemOC, {"F-0248-00590", "TXTItemOCC_KeyPress"}}};
    for (const auto &[caixa, etiqueta] : teclasOrdem)
        ui::eventos::regraTecla(caixa, [this, tag = etiqueta.first, nome = etiqueta.second](QKeyEvent *k) {
            const int c = ui::eventos::codigoTecla(k);
            if (c == 13)
                guardar(QString::fromLatin1(tag), QString::fromLatin1(nome), [this] { ATUALIZAR_PESQUISA(); });
            return ui::filtros::recusaTeclaPedido(c, OPTNR_OC->isChecked());
        });
    aoSair(TXTItemOC, "F-0248-00591", "TXTItemOCC_LostFocus", [this] { ATUALIZAR_PESQUISA(); });
    aoSair(TXTOC, "F-0248-00591", "TXTItemOCC_LostFocus", [this] {
        if (!TXTOC->text().isEmpty() || ui::esvaziadaPeloUsuario(TXTOC))
            ATUALIZAR_PESQUISA();
    });

    // The instalment's own numbers, value and dates, typed or emptied by hand, ask for
    // a new search too.
    for (QLineEdit *caixa : {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat})
        aoSair(caixa, "F-0247-00503", "ATUALIZAR_PESQUISA", [this, caixa] {
            if (!caixa->text().isEmpty() || ui::esvaziadaPeloUsuario(caixa))
                ATUALIZAR_PESQUISA();
        });
    aoSair(MSKDT_VENCTO, "F-0247-00503", "ATUALIZAR_PESQUISA", [this] {
        if (MSKDT_VENCTO->texto() != kDataVazia || ui::esvaziadaPeloUsuario(MSKDT_VENCTO))
            ATUALIZAR_PESQUISA();
    });
    aoEscolher(CMBORDENAR, "F-0247-00503", "ATUALIZAR_PESQUISA", [this] { ATUALIZAR_PESQUISA(); });

    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int r, int) {
        guardar(QStringLiteral("L-0253-00017"), QStringLiteral("GRIDDADOS_Click"), [this, r] { GRIDDADOS_Click(r + 1); });
    });
}

// ---- Filter reactions ----------------------------------------------------------------------------

void FINANCEIRO_FRMCAMBIO::statusClicado(QCheckBox *clicado)
{
    ui::manterSituacaoMarcada(clicado, CHKPAGO, CHKPENDENTE, this);
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMCAMBIO::opcaoOrdem(bool numero)
{
    if (LBLTIPO == u"CREDITO")
        LBLMPESQUISA_OC->setText(numero ? QStringLiteral("NR OCC .:") : QStringLiteral("OCC .:"));
    else if (LBLTIPO == u"DEBITO")
        LBLMPESQUISA_OC->setText(numero ? QStringLiteral("NR OCF .:") : QStringLiteral("OCF .:"));
    ATUALIZAR_PESQUISA();
    TXTOC->clear();
    TXTOC->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMCAMBIO::CMBOPCAO_PESQUISA_Click()
{
    const QString janela = CMBOPCAO_PESQUISA->currentText();
    if (janela.isEmpty())
        return;
    FRADATAS->hide();
    if (janela == u"TUDO") {
        FRADATAS->show();
        LBLTEMPO->hide();
        return;
    }
    LBLTEMPO->setText(janela);
    LBLTEMPO->show();
    ATUALIZAR_PESQUISA();
}

// ---- The search ----------------------------------------------------------------------------------

// The customer order the boxes name: its number as typed under "NR OCC", or the
// party's live order of that text (within the kind the list shows) under "OCC".
std::optional<QString> FINANCEIRO_FRMCAMBIO::ordemDaTela()
{
    const QString texto = TXTOC->text().trimmed();
    if (texto.isEmpty())
        return QString();
    if (OPTNR_OC->isChecked()) {
        const std::optional<qint64> nr = db::chaveNumerica(texto);
        if (!nr)
            return std::nullopt;
        return QString::number(*nr);
    }
    // The kind as shown: one picked before the first search leaves the kind code
    // empty, and the order must not then be taken from another kind.
    const std::optional<qint64> tipo = CMBTIPO_OC->currentIndex() < 0
                                           ? std::nullopt
                                           : std::optional<qint64>(CMBTIPO_OC->currentData().toLongLong());
    const std::optional<qint64> nr = cambio::ordemDoCliente(texto, tipo, parteDoFiltro(*PAINEL, true));
    // An order that is not found finds no title rather than every one.
    return QString::number(nr.value_or(0));
}

std::optional<cambio::FiltroTitulos> FINANCEIRO_FRMCAMBIO::filtroDaTela()
{
    cambio::FiltroTitulos t;
    duplifat::FiltroDetalhe &f = t.filtro;
    f.lado = duplifat::Lado::Receber;
    f.situacao = CHKPAGO->isChecked() && CHKPENDENTE->isChecked() ? duplifat::Situacao::Todas
               : CHKPAGO->isChecked()                               ? duplifat::Situacao::Pagas
                                                                    : duplifat::Situacao::Pendentes;
    f.parte = parteDoFiltro(*PAINEL, true);
    f.hoje = paineis::hoje();
    f.cms = sessao().CMS;
    f.ordem = CMBORDENAR->currentText();

    // A box whose text is no number is refused: the search does not run.
    bool recusado = false;
    auto numero = [this, &recusado](QLineEdit *caixa, const char *legenda) -> std::optional<qint64> {
        const QString texto = caixa->text().trimmed();
        if (texto.isEmpty() || recusado)
            return std::nullopt;
        const std::optional<qint64> n = db::chaveNumerica(texto);
        if (n && *n > 0 && *n <= 2147483647)
            return n;
        ui::MSG(QStringLiteral("O NUMERO INFORMADO EM ") + QString::fromUtf8(legenda)
                    + QStringLiteral(" NÃO E VALIDO"),
                paineis::kTituloAtencao, this);
        caixa->setFocus(Qt::OtherFocusReason);
        recusado = true;
        return std::nullopt;
    };
    // A date typed in part or past the calendar (a search run by its key leaves the
    // box unchecked) is kept as no day at all: it finds no title, never every one.
    auto data = [](ui::CaixaMascara *caixa) -> std::optional<QDate> {
        const QString t = caixa->texto();
        if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        return texto::lerDataBrasil(t).value_or(QDate());
    };

    if (const auto nr = numero(TXTNR_NFFAT, "NR NF FATURA"))
        f.nrNota = static_cast<qint32>(*nr);
    f.dataNota = data(MSKDT_NFFAT);
    if (LBLmDFat)
        f.modeloNota = static_cast<qint32>(*LBLmDFat);
    f.janela = paineis::janelaDoTexto(CMBOPCAO_PESQUISA->currentText()).value_or(paineis::Janela::Nenhuma);
    if (f.janela == paineis::Janela::Tudo && !CMBDATA->currentText().isEmpty()) {
        if (const auto coluna = duplifat::colunaDataDoTexto(CMBFILTRO->currentText())) {
            duplifat::FiltroData d;
            d.coluna = *coluna;
            d.entradas.legenda = CMBFILTRO->currentText();
            d.entradas.tipo = CMBDATA->currentText();
            d.entradas.data = MSKDATA->texto();
            d.entradas.inicio = MSKDATAINICIO->texto();
            d.entradas.fim = MSKDATAFIM->texto();
            if (const std::optional<QString> recusa = cambio::checarDatasBusca(d.entradas)) {
                ui::MSG(*recusa, QString(), this);
                return std::nullopt;
            }
            f.data = d;
        }
    }
    f.nrLancamento = numero(TXTNR_DESPREC, "NUMERO REC");
    f.nrParcela = numero(TXTNR_DUPLFAT, "NR FATURA");
    const QString valor = TXTvDuplFat->text().trimmed();
    if (!valor.isEmpty() && !recusado) {
        f.valor = texto::Dinheiro::doBrasil(valor);
        // A third decimal is a number all the same: no title holds it, so it finds none.
        f.valorSemTitulo = texto::Dinheiro::doBrasilSoArredondado(valor);
        if (!f.valor && !f.valorSemTitulo) {
            ui::MSG(QStringLiteral("O VALOR INFORMADO NÃO E VALIDO"), paineis::kTituloAtencao, this);
            TXTvDuplFat->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
    }
    if (recusado)
        return std::nullopt;
    f.emissao = data(MSKDT_EM);
    f.vencimento = data(MSKDT_VENCTO);
    if (LBLCE)
        f.empresa = static_cast<qint32>(*LBLCE);
    const std::optional<QString> ordem = ordemDaTela();
    if (!ordem) {
        ui::MSG(QStringLiteral("O NUMERO INFORMADO EM NR OCC NÃO E VALIDO"), paineis::kTituloAtencao, this);
        return std::nullopt;
    }
    LBLNR_OC = *ordem;
    f.buscaOrdem = duplifat::BuscaOrdem::Numero;
    f.ordemCompra = LBLNR_OC;
    t.troca = db::chaveNumerica(LBLnTroca);
    return t;
}

void FINANCEIRO_FRMCAMBIO::CARREGAR_GRIDFATURA_DISPONIVEL()
{
    const std::optional<cambio::FiltroTitulos> f = filtroDaTela();
    if (!f)
        return;
    ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, LBLTIPO, QStringLiteral("NORMAL"), QStringLiteral("SEL"));
    notasDaPesquisa_.clear();
    const cambio::ResultadoTitulos r = cambio::buscarTitulos(*f);
    notasDaPesquisa_ = r.notas;
    // Found nothing or cut at the limit, the list has no totals of its own, and keeps
    // none of the last search's: beside these titles (or none) they would be another
    // search's, and the marks would take the pending total down from them.
    const auto semResumo = [this] {
        for (QLabel *l : {LBLvDisponivel, LBLvSelecionado, LBLvPDTE, LBLITENSELECIONADOS})
            l->clear();
        LBLITENSELECIONADOS->hide();
    };
    if (r.linhas.empty()) {
        semResumo();
        ui::mostrarAviso(db::Aviso{QStringLiteral("Não Ocorreu Seleção de registros !"), paineis::kTituloAtencao,
                                   db::Aviso::Icone::Informacao},
                         this);
        return;
    }
    const int mostradas = GRIDDADOS->adicionarLinhasLimitado(r.linhas, cambio::LIMITE_TITULOS);
    GRIDDADOS->alargarAoConteudo({ui::ColunaParcela::TIPO_RAZAO});
    // Past the limit the list is not the whole search: no totals, no count, and the
    // tab and the search button stay as they were.
    if (r.haMais) {
        semResumo();
        FRARESULTADO->show();
        return;
    }
    LBLvDisponivel->setText(r.total.formatar());
    LBLvSelecionado->setText(QStringLiteral("0.00"));
    LBLvPDTE->setText(LBLvDisponivel->text());
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(mostradas)
                                 + QStringLiteral(" Items"));
    LBLITENSELECIONADOS->show();
    mostrarAba(aba::FATURAS, true);
    TABGERAL->setCurrentIndex(aba::FATURAS);
    FRARESULTADO->show();
    BTPESQUISAR->hide();
}

} // namespace arv::lancamentos
