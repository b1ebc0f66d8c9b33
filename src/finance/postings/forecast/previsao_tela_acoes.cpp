// The forecast screen's actions: the report and the customer's position on each
// invoice, the schedule import, and the buttons that write, send and export.
#include "finance/postings/forecast/financeiro_frmprevisaopag_receita.h"

#include "core/db/falha_passo.h"
#include "core/sheet/leitor_planilha.h"
#include "core/ui/exportar_grade.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/leitura_em_espera.h"
#include "core/ui/mensagens.h"
#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"
#include "finance/postings/forecast/previsao_cronograma.h"
#include "finance/postings/forecast/previsao_grades.h"
#include "finance/postings/forecast/previsao_tela_interno.h"
#include "parties/painel_parte.h"

#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace previsao_tela;
namespace pv = previsao;
namespace gr = previsao::grades;

namespace {

// Row colours of the report: green where the invoice has its document, light red where it is still
// missing.
const QColor kVerde(0, 255, 0);
const QColor kVermelhoClaro(255, 192, 192);

// Reads a grid cell or label as an invoice number. Blanks around it and leading zeros do no harm,
// so " 000001234 " gives 1234; empty text, letters, zero, a negative or a value beyond 32 bits
// gives nothing, and callers then skip the row or stop.
std::optional<qint32> numeroFatura(const QString &celula)
{
    bool ok = false;
    const qint32 n = celula.trimmed().toInt(&ok);
    return ok && n > 0 ? std::optional<qint32>(n) : std::nullopt;
}

// The marked invoices of a grid (column 0 "SIM"), in grid order.
std::vector<qint32> faturasMarcadas(const ui::Grade &g, int colunaFatura)
{
    // Row 0 is the heading, so the data starts at 1. A marked row whose number can't be read is
    // left out without a message, and a number marked twice is returned twice.
    std::vector<qint32> r;
    for (int i = 1; i < g.linhas(); ++i)
        if (g.texto(i, 0) == gr::kMarca)
            if (const auto nr = numeroFatura(g.texto(i, colunaFatura)))
                r.push_back(*nr);
    return r;
}

} // namespace

// Wires the buttons, grids and file lists to their handlers, each run inside guardar with its
// procedure number and name. It must run once per screen: a second call would connect the lambdas
// again and one click would then run a handler twice.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::ligarAcoes()
{
    // The inner lambda runs long after this method has returned, so the number, the name and the
    // method pointer are captured by value; references to them would dangle.
    const auto ligar = [this](QPushButton *b, int numero, const QString &nome, void (FINANCEIRO_FRMPREVISAOPAG_RECEITA::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, numero, nome, f] { guardar(numero, nome, [this, f] { (this->*f)(); }); });
    };
    ligar(BtConfirmar, proc::BtConfirmar_Click, QStringLiteral("BTCONFIRMAR_Click "),
          &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BtConfirmar_Click);
    ligar(BtConcluir, proc::BtConcluir_Click, QStringLiteral("BtConcluir_Click "),
          &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BtConcluir_Click);
    ligar(BTENCERRAR, proc::BTENCERRAR_Click, QStringLiteral("BTENCERRAR_Click"),
          &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTENCERRAR_Click);
    ligar(BTENVIAR, proc::BTENVIAR_Click, QStringLiteral("BTENVIAR_Click"), &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTENVIAR_Click);
    ligar(BTEXCEL, proc::BTEXCEL_Click, QStringLiteral("BTEXCEL_Click"), &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTEXCEL_Click);
    ligar(BTAJUSTAR, proc::BTAJUSTAR_Click, QStringLiteral("BTAJUSTAR_Click"),
          &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTAJUSTAR_Click);
    ligar(BTIMPORTAR, proc::BTIMPORTAR_Click, QStringLiteral("BTIMPORTAR_Click"),
          &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTIMPORTAR_Click);
    ligar(BTCONFIRMASEL, proc::BTCONFIRMASEL_Click, QStringLiteral("BTCONFIRMASEL_Click "),
          &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTCONFIRMASEL_Click);
    ligar(BTANULA, proc::BTANULA_Click, QStringLiteral("BTANULA_Click"), &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTANULA_Click);
    ligar(BTDESMARCAR, proc::BTDESMARCAR_Click, QStringLiteral("BTDESMARCAR_Click"),
          &FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTDESMARCAR_Click);

    // The signal counts data rows from 0 while texto() counts the heading as row 0, hence the
    // added 1: a click on the first invoice arrives as 0 and is handled as row 1.
    connect(GRIDRELATORIO, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(proc::GRIDRELATORIO_Click, QStringLiteral("GRIDRELATORIO_Click"),
                [this, linha] { GRIDRELATORIO_Click(linha + 1); });
    });
    connect(GRIDIMPORTA, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(proc::GRIDIMPORTA_Click, QStringLiteral("GRIDIMPORTA_Click"), [this, linha] { GRIDIMPORTA_Click(linha + 1); });
    });

    // The file choice.
    connect(Drive1, &QComboBox::activated, this,
            [this] { guardar(proc::Drive1_Change, QStringLiteral("Drive1_Change"), [this] { Drive1_Change(); }); });
    // The item holds a subfolder name or "..", joined here to the current folder. The path is
    // built before abrirPasta runs, because abrirPasta clears this list and so deletes the item.
    connect(DirArquivo, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        guardar(proc::DirArquivo_Change, QStringLiteral("DirArquivo_Change"), [this, item] {
            abrirPasta(QDir(pastaAtual_).absoluteFilePath(item->data(Qt::UserRole).toString()));
        });
    });
    // A single click does not enter the folder: it only lists the current folder's files again and
    // drops the chosen one. Entering takes the activation handled above.
    connect(DirArquivo, &QListWidget::itemClicked, this,
            [this] { guardar(proc::DirArquivo_Click, QStringLiteral("DirArquivo_Click"), [this] { DirArquivo_Change(); }); });
    connect(CMBTIPODEARQUIVO, &QComboBox::activated, this, [this] {
        guardar(proc::CMBTIPODEARQUIVO_Change, QStringLiteral("CMBTIPODEARQUIVO_Change"), [this] { DirArquivo_Change(); });
    });
    connect(File1, &QListWidget::itemClicked, this,
            [this] { guardar(proc::File1_Click, QStringLiteral("File1_Click"), [this] { File1_Click(); }); });
}

// ---- Forecast report ---------------------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::AJUSTAR_GRIDRELATORIO()
{
    GRIDRELATORIO->montarDeNovo(gr::colunasRelatorio());
}

// Lays out and fills the report, then colours it. The position, removal and closing actions call
// it again after a write or a refusal, so the grid is always rebuilt from a new read and not
// patched row by row.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CARREGAR_GRIDRELATORIO()
{
    guardar(proc::CARREGAR_GRIDRELATORIO, QStringLiteral("CARREGAR_GRIDRELATORIO"), [this] {
        guardar(proc::AJUSTAR_GRIDRELATORIO, QStringLiteral("AJUSTAR_GRIDRELATORIO"), [this] { AJUSTAR_GRIDRELATORIO(); });
        constexpr int limite = 2000;
        // Every customer's invoices awaiting a position, whoever is chosen on the screen.
        const db::Resultado r = pv::lerRelatorio(limite);
        // Kept in step with the grid, one name per data row: entry 0 belongs to grid row 1.
        // GRIDRELATORIO_Click relies on this when it looks up the customer, so both must be filled
        // in the same order.
        clientesRelatorio_.clear();
        // A report with no invoice, or cut at its limit, has no count of its own; an
        // earlier report's count beside it would read as this one's.
        const auto semContagem = [this] {
            LBLITENSELECIONADOS_RELATORIO->clear();
            LBLITENSELECIONADOS_RELATORIO->hide();
        };
        // An empty report still goes on to the colouring step, which finds no row without a
        // document and leaves BTENCERRAR shown.
        if (r.vazio()) {
            semContagem();
            informar(this, kNaoSelecionou);
        } else {
            std::vector<QStringList> linhas;
            // With 2001 invoices read, only the first 2000 reach the grid and the list of names.
            for (int i = 0; i < std::min(r.linhas(), limite); ++i) {
                linhas.push_back(gr::celulasRelatorio(r[i]));
                clientesRelatorio_.append(r[i].texto(u"RAZAO_SOCIAL"));
            }
            GRIDRELATORIO->adicionarLinhas(linhas);
            // The read takes one invoice past the limit: only a report that left
            // invoices out is cut short, with neither the count nor the colours;
            // "Encerrar" keeps what it was, and closing refuses an invoice without
            // its document. Exactly 2000 invoices are the whole report.
            if (r.linhas() > limite) {
                semContagem();
                ui::MSG(QStringLiteral("LIMITE DE LANÇAMENTO POR PREVPAG 2000 ,ENCERRE ESTE PROCESSO E ABRA OUTRO "
                                       "NOVAMENTE"),
                        QString(), this);
                // This leaves only the lambda, skipping the colouring step; a caller such as
                // BTCONFIRMASEL_Click carries on with its next line.
                return;
            }
            // Taken after the rows are added, since the count comes from the grid itself.
            LBLITENSELECIONADOS_RELATORIO->setText(ui::Grade::textoContagem(GRIDRELATORIO->linhasDados()));
            LBLITENSELECIONADOS_RELATORIO->show();
        }
        guardar(proc::COLORIRGRIDRELATORIO, QStringLiteral("COLORIRGRIDRELATORIO"), [this] { COLORIRGRIDRELATORIO(); });
    });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::COLORIRGRIDRELATORIO()
{
    // Shown first and then hidden by any row without a document, so the order matters: of three
    // invoices with only the second lacking one, the button ends up hidden although the third has
    // its own.
    BTENCERRAR->show();
    for (int i = 1; i < GRIDRELATORIO->linhas(); ++i) {
        // A document made only of blanks counts as there.
        const bool comDocumento = !GRIDRELATORIO->texto(i, gr::rel::DOCUMENTO).isEmpty();
        GRIDRELATORIO->definirCorLinha(i, comDocumento ? kVerde : kVermelhoClaro);
        if (!comDocumento)
            BTENCERRAR->hide();
    }
}

// Copies the clicked row into the position frame and swaps the frames. BTCONFIRMASEL_Click and
// BTDESMARCAR_Click later take the invoice from these labels and not from the grid, so the labels
// are what ties the entry to its row.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::GRIDRELATORIO_Click(int linha)
{
    // Row 0 is the heading, and linhas() counts it, so the last valid row is linhas() - 1.
    if (linha < 1 || linha >= GRIDRELATORIO->linhas())
        return;
    const auto celula = [this, linha](int c) { return GRIDRELATORIO->texto(linha, c); };
    LBLNR_FATURA->setText(celula(gr::rel::FATURA));
    LBLNR_NFFAT->setText(celula(gr::rel::NR_NFFAT));
    LBLDT_NFFAT->setText(celula(gr::rel::DT_NFFAT));
    LBLVENCIMENTO->setText(celula(gr::rel::VENCTO));
    LBLVLFATURA->setText(celula(gr::rel::VL_FATURA));
    LBLNR_DF->setText(celula(gr::rel::NR_DF));
    LBLDT_DF->setText(celula(gr::rel::DT_DF));
    // A plain string and not a label; it is read back as a number when the position is written.
    LBLNR_PrevPag = celula(gr::rel::NR_PREVPAG);
    // The row's own customer: the report lists every customer's invoices.
    LBLRAZAO_SOCIAL->setText(clientesRelatorio_.value(linha - 1));
    // The forecast starts at the current due date, which is accepted even when past.
    LBLDT_VCTO = celula(gr::rel::VENCTO);
    // Without a due date the field gets the bare mask, which stands for no date.
    MSKDT_PPGTO->setText(LBLDT_VCTO.isEmpty() ? ui::mascara::DATA.toString() : LBLDT_VCTO);
    // Emptied so that the document typed for the previous invoice is not carried over to this one.
    TXTIR_CLIENTE->clear();
    FRARELATORIO->hide();
    FRAPREVISAO_POSICAO->show();
    LBLAJUDA->setText(
        QStringLiteral("INFORME A POSIÇÃO DO CLIENTE E TECLE CONFIRMA OU ANULA PARA CANCELAR A OPERAÇÃO"));
    TXTIR_CLIENTE->setFocus();
}

// Writes the position entered for the invoice in the frame, reloads the report and returns to it.
// A refusal takes the same way back, after its message; only a failed write leaves the frame open
// with what was typed.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTCONFIRMASEL_Click()
{
    LBLPROCESSO = modo::PREVERPGTO.toString();
    if (!consistir())
        return;
    // BTANULA_Click empties this label, so once the frame has been left there is no number here
    // and nothing is written.
    const auto nr = numeroFatura(LBLNR_FATURA->text());
    if (!nr)
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    pv::PosicaoFatura p;
    p.NR_FATURA = *nr;
    // Stays without a value when the row had no such number, or a zero.
    p.NR_PrevPag = numeroFatura(LBLNR_PrevPag);
    // An empty mask leaves the forecast date unset instead of trying to read the mask's blanks.
    if (!MSKDT_PPGTO->vazia())
        p.previsao = texto::lerDataBrasil(MSKDT_PPGTO->texto());
    p.IR_CLIENTE = TXTIR_CLIENTE->text();
    const auto r = gravar([&] { return pv::gravarPosicao(contexto(), p); });
    if (!r)
        return;
    // Refused or written, the report shows the invoices as they now stand.
    ui::mostrarAviso(r->aviso, this);
    CARREGAR_GRIDRELATORIO();
    guardar(proc::BTANULA_Click, QStringLiteral("BTANULA_Click"), [this] { BTANULA_Click(); });
}

// Goes back to the report, either as the user's cancel or as the last step of confirming and
// removing. Clearing the invoice number is what disarms those two actions; the fields left as they
// are get overwritten by the next row click.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTANULA_Click()
{
    FRARELATORIO->show();
    FRAPREVISAO_POSICAO->hide();
    LBLNR_FATURA->clear();
    LBLRAZAO_SOCIAL->clear();
    LBLNR_NFFAT->clear();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTDESMARCAR_Click()
{
    // Acts on the one invoice shown in the frame, not on marked rows. The number is tested before
    // the mode word changes, so a click without an invoice leaves the mode as it was.
    const auto nr = numeroFatura(LBLNR_FATURA->text());
    if (!nr)
        return;
    LBLPROCESSO = modo::RETIRAR.toString();
    ATUALIZAR_STATUS_ARVENTIS();
    const auto r = gravar([&] { return pv::retirarFatura(contexto(), *nr); });
    if (!r)
        return;
    ui::mostrarAviso(r->aviso, this);
    CARREGAR_GRIDRELATORIO();
    guardar(proc::BTANULA_Click, QStringLiteral("BTANULA_Click"), [this] { BTANULA_Click(); });
}

// ---- The writing buttons -------------------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BtConfirmar_Click()
{
    // Takes the invoices ticked in the selection grid on to the report. Only an accepted result
    // restarts the screen; after a refusal or a failure the grid and its ticks stay for another
    // try.
    LBLPROCESSO = modo::CARPGTO.toString();
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    const std::vector<qint32> faturas = faturasMarcadas(*GRIDDADOS, gr::sel::FATURA);
    const auto r = gravar([&] { return pv::confirmarFaturas(contexto(), faturas); });
    if (!r)
        return;
    if (!r->ok()) {
        ui::mostrarAviso(r->aviso, this);
        return;
    }
    // Still "CARPGTO": the report page, where each invoice's position is entered.
    INICIAR_TELA();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BtConcluir_Click()
{
    // The mode word changes twice: consistir and the status update run under PREVERPGTO, and the
    // write that follows runs under ENCERRAR.
    LBLPROCESSO = modo::PREVERPGTO.toString();
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    LBLPROCESSO = modo::ENCERRAR.toString();
    std::vector<pv::LinhaConcluida> linhas;
    for (int i = 1; i < GRIDIMPORTA->linhas(); ++i) {
        // Unticked rows stay out of the write, whatever they matched.
        if (GRIDIMPORTA->texto(i, gr::imp::SEL) != gr::kMarca)
            continue;
        // A ticked row needs both a readable invoice number and a readable due date; lacking
        // either, it is passed over without a message.
        const auto nr = numeroFatura(GRIDIMPORTA->texto(i, gr::imp::FATURA));
        const auto dia = texto::lerDataBrasil(GRIDIMPORTA->texto(i, gr::imp::DT_VCTO));
        if (!nr || !dia)
            continue;
        linhas.push_back({*nr, GRIDIMPORTA->texto(i, gr::imp::IR_CLIENTE), *dia});
    }
    // The ticked lines go to the writer in a single call, so one result answers for them all.
    const auto r = gravar([&] { return pv::concluirImportacao(contexto(), linhas); });
    if (!r)
        return;
    if (!r->ok()) {
        // Nothing was saved: the lines stay for the user to mend.
        ui::mostrarAviso(r->aviso, this);
        return;
    }
    BtCancelar_Click();
}

// Closes the whole report: every row with a readable invoice number is sent, with no marks
// involved. The status update runs under FECHARPREVPAG and the write under ENCERRAR.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTENCERRAR_Click()
{
    LBLPROCESSO = modo::FECHARPREVPAG.toString();
    ATUALIZAR_STATUS_ARVENTIS();
    LBLPROCESSO = modo::ENCERRAR.toString();
    std::vector<qint32> faturas;
    for (int i = 1; i < GRIDRELATORIO->linhas(); ++i)
        if (const auto nr = numeroFatura(GRIDRELATORIO->texto(i, gr::rel::FATURA)))
            faturas.push_back(*nr);
    // With no invoice to close the write is skipped, and the screen still moves on to the export
    // step.
    if (!faturas.empty()) {
        const auto r = gravar([&] { return pv::encerrarPrevisoes(contexto(), faturas); });
        if (!r)
            return;
        // After a refusal the report is read again, and its colouring decides anew whether
        // BTENCERRAR is shown.
        if (!r->ok()) {
            ui::mostrarAviso(r->aviso, this);
            CARREGAR_GRIDRELATORIO();
            return;
        }
    }
    // The two buttons change places: closing can't be pressed a second time until the report is
    // coloured again.
    BTEXCEL->show();
    BTENCERRAR->hide();
    LBLAJUDA->setText(QStringLiteral("TECLE O BOTAO EXCELL PARA EXPORTAR OS DADOS"));
}

// Runs a writer and gives three outcomes to tell apart: no value when a step failed, which has
// already gone through guardar here; a result that is not ok(), refused with its notice; and an
// ok() result. Other exceptions pass through to the guardar around the button's handler.
std::optional<pv::ResultadoPrevisao>
FINANCEIRO_FRMPREVISAOPAG_RECEITA::gravar(const std::function<pv::ResultadoPrevisao()> &save)
{
    // The failure is thrown again inside guardar so that it is handled under the writer's own form
    // and procedure, not under the number of the button that was clicked.
    try {
        return save();
    } catch (const db::FalhaDoPasso &f) {
        // The tag is written out: the writers' numbers are not this screen's handlers'.
        guardar(ui::etiquetaErro(u'F', f.formulario, f.procedimento), f.nome, [&f] { throw f; });
        return std::nullopt;
    }
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTENVIAR_Click()
{
    reiniciarEm(modo::ENVIAR);
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTEXCEL_Click()
{
    // The step the screen is on picks the grid: the report, the statement, or for any other step
    // the pending-invoice grid.
    if (PSE == pv::PASSO_POSICAO) {
        ui::EXPORTAR_GRID_EXCEL(*GRIDRELATORIO, QStringLiteral("PREVPAG"));
    } else if (PSE == pv::PASSO_EXTRATO) {
        // The statement's title joins the customer, note, occurrence and document labels, so these
        // must still be filled when the export runs.
        ui::EXPORTAR_GRID_EXCEL(*GRIDRELFAT, LBLCLIENTE->text() + QStringLiteral(" - ") + LBLNFFATURA->text()
                                                 + QStringLiteral(" - OCC.: ") + LBLOCC->text()
                                                 + QStringLiteral(" - DOCUMENTO.: ") + LBLIRCLIENTE->text());
    } else {
        ui::EXPORTAR_GRID_EXCEL(*GRIDRELDADOS, QStringLiteral("PREVPAG"));
    }
    // Hides itself after use; BTENCERRAR_Click is one action that shows it again.
    BTEXCEL->hide();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTAJUSTAR_Click()
{
    // The invoice adjustment; nothing is handed over and the screen is not refreshed after it.
    abrirFinanceiroFrmAjusteFinanceiro(sessao(), OrigemAjuste::AjustarFatura, this);
}

// ---- The schedule import -------------------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::abrirPasta(const QString &caminho)
{
    // Made absolute and then cleaned, so that going up works: "/dados/a/.." becomes "/dados". A
    // folder that does not exist changes nothing, neither the list nor the current folder.
    const QDir d(QDir::cleanPath(QDir(caminho).absolutePath()));
    if (!d.exists())
        return;
    // Set before the lists are filled, because DirArquivo_Change reads the files from this folder.
    pastaAtual_ = d.absolutePath();
    DirArquivo->clear();
    const QIcon pasta = style()->standardIcon(QStyle::SP_DirIcon);
    // A root has no parent, so it gets no ".." entry. Elsewhere it is added by hand to keep it
    // first, which is why the listing below leaves the dot entries out.
    if (!d.isRoot()) {
        auto *acima = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."),
                                          DirArquivo);
        acima->setData(Qt::UserRole, QStringLiteral(".."));
    }
    for (const QString &sub : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(pasta, sub, DirArquivo);
        item->setData(Qt::UserRole, sub);
    }
    guardar(proc::DirArquivo_Change, QStringLiteral("DirArquivo_Change"), [this] { DirArquivo_Change(); });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::Drive1_Change()
{
    abrirPasta(Drive1->currentText());
}

// Lists the current folder's files that fit the chosen pattern; an empty pattern lists none. The
// chosen file is dropped each time, since its name is stored without its folder and would
// otherwise be joined to the wrong one.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::DirArquivo_Change()
{
    LBLDIRETORIO->setText(QDir::toNativeSeparators(pastaAtual_));
    File1->clear();
    const QString padrao = CMBTIPODEARQUIVO->currentText();
    if (!padrao.isEmpty())
        File1->addItems(QDir(pastaAtual_).entryList({padrao}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    LBLARQUIVO->clear();
    LBLARQUIVO->hide();
    BTIMPORTAR->hide();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::File1_Click()
{
    if (!File1->currentItem())
        return;
    // Only the bare name is kept; the import joins it to pastaAtual_ later.
    LBLARQUIVO->setText(File1->currentItem()->text());
    LBLARQUIVO->show();
    BTIMPORTAR->show();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTIMPORTAR_Click()
{
    LBLPROCESSO = modo::INFORMAR.toString();
    if (!consistir())
        return;
    // A file type without a reader ends the import here, with no message and the grid untouched.
    if (!planilha::temLeitor(LBLARQUIVO->text()))
        return;
    guardar(proc::CARREGAR_GRIDDIMPORTA_XLS, QStringLiteral("CARREGAR_GRIDDIMPORTA_XLS"),
            [this] { CARREGAR_GRIDDIMPORTA_XLS(); });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::AJUSTAR_GRIDIMPORTA_PREVPAG()
{
    GRIDIMPORTA->montarDeNovo(gr::colunasImportacao());
}

// Reads the chosen workbook, matches its lines to the customer's invoices, fills the matching grid
// and moves the screen to the import page. Giving up or failing to read returns before the page
// changes, with BTIMPORTAR still shown for another try.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CARREGAR_GRIDDIMPORTA_XLS()
{
    guardar(proc::AJUSTAR_GRIDIMPORTA_PREVPAG, QStringLiteral("AJUSTAR_GRIDIMPORTA_PREVPAG"),
            [this] { AJUSTAR_GRIDIMPORTA_PREVPAG(); });
    const QString caminho = QDir(pastaAtual_).filePath(LBLARQUIVO->text());
    QString erro;
    bool desistiu = false;
    // The schedule is on the sheet the workbook opens on, as its sender saved it;
    // it is read off the screen's thread, and a user who gives up is told nothing.
    const auto folha = ui::lerPlanilhaEsperando(this, caminho, &erro, planilha::QualFolha::Ativa, &desistiu);
    // Tested before the sheet itself, so that giving up is not reported as an unreadable file.
    if (desistiu)
        return;
    if (!folha) {
        alertar(this, QStringLiteral("A PLANILHA NÃO PODE SER LIDA ,VERIFIQUE O ARQUIVO ESCOLHIDO !\n") + erro);
        return;
    }
    // Text that is not a whole number, or none at all, passes 0 as the quantity.
    const pv::LeituraCronograma leitura = pv::lerCronograma(*folha, TXTQTDE->text().toInt());
    const std::vector<pv::LinhaCasada> casadas = pv::casarCronograma(cliente(), leitura.linhas);
    std::vector<QStringList> linhas;
    for (const pv::LinhaCasada &l : casadas)
        linhas.push_back(gr::celulasImportacao(l));
    GRIDIMPORTA->adicionarLinhas(linhas);
    LBLITENSELECIONADOS_IMPORTACAO->setText(ui::Grade::textoContagem(GRIDIMPORTA->linhasDados()));
    BTIMPORTAR->hide();
    BtConcluir->show();
    LBLAJUDA->setText(QStringLiteral("DE UM DUPLO CLICK NO ITEM PARA SELECIONAR O REGISTRO A SER SALVO"));
    // The search, filter, file, forecast and invoice pages are hidden, so the user stays with the
    // import.
    for (int p : {pagina::PESQUISAR, pagina::FILTROS, pagina::ARQUIVO, pagina::PREVISAO, pagina::FATURAS})
        TABGERAL->setTabVisible(p, false);
    TABGERAL->setTabVisible(pagina::IMPORTACAO, true);
    FRAIMPORTA->show();
    TABGERAL->setCurrentIndex(pagina::IMPORTACAO);
    // Told last, when the lines that could be read are already on the screen behind the message.
    if (!leitura.recusadas.empty())
        alertar(this, pv::textoRecusadas(leitura.recusadas));
}

// Turns the row's mark on or off and then sets BtConcluir from the whole grid.
void FINANCEIRO_FRMPREVISAOPAG_RECEITA::GRIDIMPORTA_Click(int linha)
{
    if (linha < 1 || linha >= GRIDIMPORTA->linhas())
        return;
    // Hidden first and shown again at the first marked row, so it is visible only while at least
    // one is ticked: with two ticked rows, clearing one keeps it and clearing the other removes
    // it.
    BtConcluir->hide();
    GRIDIMPORTA->definirTexto(linha, gr::imp::SEL,
                              GRIDIMPORTA->texto(linha, gr::imp::SEL).isEmpty() ? gr::kMarca : QString());
    for (int i = 1; i < GRIDIMPORTA->linhas(); ++i)
        if (GRIDIMPORTA->texto(i, gr::imp::SEL) == gr::kMarca) {
            BtConcluir->show();
            break;
        }
}

} // namespace arv::lancamentos
