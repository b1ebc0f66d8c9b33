// The exchange screen's closing and abort: the payable, the operation, its stored
// bordero and the revenue's origin in one transaction, then the bills listed.

#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/falha_passo.h"
#include "core/ui/falha_passo_tela.h"
#include "core/db/leitura.h"
#include "core/db/sessao.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/mensagens.h"
#include "finance/ledger/lancamento.h"
#include "core/print/escolha_impressora.h"
#include "core/ui/grade.h"
#include "finance/postings/exchange/cambio_bordero.h"
#include "finance/postings/exchange/cambio_documento.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
#include "finance/postings/exchange/cambio_tela_valores.h"

#include <exception>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>

namespace arv::lancamentos {

using namespace cambio_tela;
using namespace cambio_tela::valores;

namespace {

// Turns a text holding a numeric key into a Codigo. The text is trimmed first, and one that
// chaveNumerica does not read as a number gives a default-constructed Codigo, so the caller needs
// no test of its own.
Codigo codigoDe(const QString &t)
{
    const std::optional<qint64> n = db::chaveNumerica(t.trimmed());
    return n ? Codigo(static_cast<qint32>(*n)) : Codigo();
}

} // namespace

// Closes the operation from what the screen holds: the fields are gathered into a Fechamento,
// fecharOperacao stores it, and only then do the new numbers reach the screen, the document print
// and the screen restart. A failed check, a fault or a refusal each leave before LBLNR_DESPESA and
// LBLnCambio are touched.
void FINANCEIRO_FRMCAMBIO::BTENCERRAR_Click()
{
    // The mode word is set before consistir() runs, the same order BTESTORNAR_Click and the
    // confirm button keep.
    LBLPROCESSO = modo::ENCERRAR.toString();
    if (!consistir())
        return;
    // Both numbers are needed to go on: the exchange number keys the closing and the revenue
    // number ties it to its origin. If either text is not numeric, nothing is opened or stored.
    const std::optional<qint64> troca = db::chaveNumerica(LBLnTroca);
    const std::optional<qint64> receita = db::chaveNumerica(LBLNR_RECEITA->text());
    if (!troca || !receita)
        return;

    // The two mode words and their status updates mark the gathering of the payable and then of
    // the operation. No connection is opened here until both parts are filled in.
    LBLPROCESSO = modo::FECHAR_DESPESA.toString();
    ATUALIZAR_STATUS_ARVENTIS();
    cambio::Fechamento f;
    f.nTroca = *troca;
    f.NR_RECEITA = *receita;
    f.PSE = PSE.value_or(0);
    // The payable is dated by the operation date on screen, or by a null QDate when that box holds
    // no readable date. It carries the same exchange number as f.nTroca, so the two must stay in
    // step.
    f.despesa = cambio::despesaDaOperacao({PRC.value_or(0), PSE.value_or(0), codigoDe(LBLcFACTOR), codigoDe(LBLcMO),
                                           texto::Taxa::doBrasil(LBLCFMO->text()),
                                           texto::lerDataBrasil(MSKDT_OPER->texto()).value_or(QDate()), *troca});

    // In the list that follows, the boxes the user types into (TXT...) pass through semNegativo,
    // while the computed labels (LBL...) are taken as shown. Most amounts use decimalOuZero; the
    // rates and a few totals use plain decimal, so choose the reader with care when adding a
    // field.
    LBLPROCESSO = modo::FECHAR_OPERACAO.toString();
    ATUALIZAR_STATUS_ARVENTIS();
    // The title count, the due-date range and the statistics come from the bordero
    // as the closing reads it under lock.
    f.operacao = {
        {QStringLiteral("IDtCambio"), inteiro(LBLIDtCambio)},
        {QStringLiteral("CRS"), inteiro(LBLcFACTOR)},
        {QStringLiteral("DT_OPER"), dataSql(MSKDT_OPER->texto())},
        {QStringLiteral("vFACE"), decimalOuZero(LBLvFace->text())},
        {QStringLiteral("TxJr"), decimal(semNegativo(TXTTxJr->text()))},
        {QStringLiteral("IDtTxJuros"), codigoTipoJuros()},
        {QStringLiteral("TxJr_Oper"), decimal(LBLTxJr_Oper->text())},
        {QStringLiteral("vTotJr_Oper"), decimal(LBLvTotJr_Oper->text())},
        {QStringLiteral("cMO"), inteiro(LBLcMO)},
        {QStringLiteral("CFMO"), decimal(LBLCFMO->text())},
        {QStringLiteral("CCSP"), inteiro(LBLCCSP)},
        {QStringLiteral("vCompra"), decimal(LBLvCompra->text())},
        {QStringLiteral("vTarifa"), decimal(LBLvTARIFA->text())},
        {QStringLiteral("vADValor"), decimal(LBLvADValor->text())},
        {QStringLiteral("TxServ"), decimal(semNegativo(TXTTxServ->text()))},
        {QStringLiteral("vDespServ"), decimalOuZero(semNegativo(TXTvDespServ->text()))},
        {QStringLiteral("vOutros"), decimalOuZero(semNegativo(TXTvOutrasDespesa->text()))},
        {QStringLiteral("vImposto"), decimalOuZero(LBLvIMPOSTOS->text())},
        {QStringLiteral("pIOF"), decimalOuZero(semNegativo(TXTpIOF->text()))},
        {QStringLiteral("vIOF"), decimalOuZero(LBLvIOF->text())},
        {QStringLiteral("pISS"), decimalOuZero(semNegativo(TXTpISS->text()))},
        {QStringLiteral("vISS"), decimalOuZero(LBLvISS->text())},
        {QStringLiteral("vFaturizacao"), decimalOuZero(LBLvFATURIZACAO->text())},
        {QStringLiteral("vLIQUIDO_Oper"), decimalOuZero(LBLvLiqOperacao->text())},
        {QStringLiteral("vAcerto"), decimalOuZero(LBLvAcerto->text())},
        {QStringLiteral("vLIQUIDO"), decimalOuZero(LBLvLIQUIDO->text())},
        {QStringLiteral("vTotDescOper"), decimalOuZero(LBLvTotDescOper->text())},
        {QStringLiteral("pDescOper"), decimalOuZero(LBLpDescOper->text())},
        {QStringLiteral("vLimiteCredito"), decimalOuZero(LBLvLimiteCredito->text())},
        {QStringLiteral("vLimiteCredito_Utilizado"), decimalOuZero(LBLvLimiteCredito_Utilizado->text())},
        {QStringLiteral("vLimiteCredito_Disponivel"), decimalOuZero(LBLvLimiteCredito_Disponivel->text())},
    };

    // Opened only after every screen value has been read, so the connection is not held while the
    // fields are gathered.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    cambio::OperacaoFechada r;
    // Only FalhaDoPasso is handled here; an exception of another type leaves the method, and the
    // success path below is then not reached.
    try {
        r = cambio::fecharOperacao(c, f, sessao());
    } catch (const db::FalhaDoPasso &falha) {
        // Recorded under the writer's own tag and name, not the closing button's.
        ui::registrarFalhaDoPasso(*this, falha);
        // The fields stay as the user left them, because neither the numbers nor the restart below
        // have run.
        return;
    }
    // The work is done once fecharOperacao returns, so the connection is closed before the notices
    // and the printing, which can wait on the user for any length of time.
    c.fechar();
    // A refusal is an answer, not an exception: its text is shown and the mode goes back to
    // CONCLUIR instead of restarting the screen, so the operation can be corrected and closed
    // again.
    if (r.recusa) {
        ui::mostrarAviso(*r.recusa, this);
        LBLPROCESSO = modo::CONCLUIR.toString();
        return;
    }
    LBLSPS_NEW = QStringLiteral("999");
    // These numbers must be on screen before imprimirDocumento runs, since it reads LBLNR_DESPESA
    // and LBLnCambio from there and not from r.
    LBLNR_DESPESA->setText(QString::number(r.NR_DESPESA));
    LBLnCambio = QString::number(r.nCambio);
    LBLnCambioTela->setText(LBLnCambio);
    LBLnLDesp = QString::number(r.nLRec);
    CARREGAR_GRIDDUPLICATA();
    // The operation is closed whatever the printer does.
    if (!imprimirDocumento(Impressora::Atual))
        ui::MSG(QStringLiteral("Não Foi Possível Imprimir o Documento do Cambio ") + LBLnCambio
                    + QStringLiteral(", Reimprima-o Pelo Menu REMPRIMIR"),
                QStringLiteral("ATENÇÃO"), this);
    // Shown even after the print warning, because the operation is stored by then.
    ui::MSG(QStringLiteral("Cambio Efetuado Com Sucesso!!!"), QString(), this);
    // Kept last, since the printing and the messages above still read the screen's fields.
    reiniciarEm(modo::INICIAR);
}

// Gives up the current process. The stored operation is undone only when there is one; the screen
// is cancelled either way once the user agrees.
void FINANCEIRO_FRMCAMBIO::BtAbortar_Click()
{
    if (!ui::PERGUNTAR(QStringLiteral("Voce Esta Prestes a Sair do Processo  !!!! Atenção Deseja Abortar o Processo "),
                       QStringLiteral("ATENÇÃO"), this))
        return;
    // LBLnCambio holds the word Novo until an operation has a number. With "Novo" the database is
    // left alone; with "1250", abortarOperacao gets 1250.
    if (LBLnCambio != u"Novo") {
        if (const std::optional<qint64> n = db::chaveNumerica(LBLnCambio)) {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            // An exception thrown here skips BtCancelar_Click below, so the screen keeps the
            // operation's number.
            cambio::abortarOperacao(c, *n);
        }
    }
    // A revenue already posted stays as it is: it is reversed on the posting screen.
    BtCancelar_Click();
}

// Builds the document from what the screen shows, without reading the database, so the labels and
// grids must be current when it is called. Returns true when printing went through. False means a
// fault that was either left for the caller to report (current printer) or already passed to
// guardar (station printer).
bool FINANCEIRO_FRMCAMBIO::imprimirDocumento(Impressora impressora)
{
    cambio::DocumentoCambio d;
    d.empresa = sessao().empresa;
    d.nCambio = LBLnCambio;
    d.contratada = CMBRAZAO_SOCIAL->currentText();
    d.NR_RECEITA = LBLNR_RECEITA->text();
    d.NR_DESPESA = LBLNR_DESPESA->text();
    // Copies the given columns of a grid, in the order listed. It starts at row 1, so row 0 never
    // reaches the document: a grid of 3 rows gives rows 1 and 2, and a grid of 1 row gives an
    // empty list.
    const auto linhas = [](const ui::Grade *g, std::initializer_list<int> colunas) {
        std::vector<QStringList> r;
        for (int i = 1; i < g->linhas(); ++i) {
            QStringList l;
            for (int c : colunas)
                l << g->texto(i, c);
            r.push_back(l);
        }
        return r;
    };
    // The order here is the order of the values in each printed title: the first comes from column
    // 32, the second from 31, the third from 2. The same list serves the titles beyond the grid's
    // limit, so both kinds of row line up.
    const std::initializer_list<int> colunasTitulo{32, 31, 2, 3, 4, 9, 11, 33, 34, 36, 18, 19};
    d.titulos = linhas(GRIDFATURA, colunasTitulo);
    // The totals printed are the whole bordero's, and so is what the operation
    // stores: the titles the list leaves out past its limit are printed too.
    for (const QStringList &linha : borderoAlemDaLista_) {
        // value(c) gives an empty string when the row is shorter than column c, so each title
        // still has its twelve values in place.
        QStringList l;
        for (int c : colunasTitulo)
            l << linha.value(c);
        d.titulos.push_back(l);
    }
    d.creditos = linhas(GRIDCREDITO, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    // Columns 4, 5, 6 and 8 of GRIDDADOS are left out, so a value's position in the document
    // differs from its grid column: position 4 holds column 7.
    d.debitos = linhas(GRIDDADOS, {0, 1, 2, 3, 7, 9, 10, 11});
    d.vFace = LBLvFace->text();
    d.vCompra = LBLvCompra->text();
    d.vADValor = LBLvADValor->text();
    // The typed charges pass through semNegativo just as in the closing, so paper and stored
    // operation start from the same reading.
    d.vDespServ = semNegativo(TXTvDespServ->text());
    d.vOutras = semNegativo(TXTvOutrasDespesa->text());
    d.vTarifa = LBLvTARIFA->text();
    d.vISS = LBLvISS->text();
    d.vIOF = LBLvIOF->text();
    d.vImpostos = LBLvIMPOSTOS->text();
    d.vLiqOperacao = LBLvLiqOperacao->text();
    d.vDebito = semNegativo(TXTvAcerto_Debito->text());
    d.vCredito = semNegativo(TXTvAcerto_Credito->text());
    d.vAcerto = LBLvAcerto->text();
    d.vLiquido = LBLvLIQUIDO->text();
    // Set once the document itself runs: a fault from there on is the document's own.
    bool noDocumento = false;
    try {
        // A writer factory, when set, replaces both printer routes. The impressora argument then
        // only decides how a fault is treated in the catch below.
        if (fabricaEscritor_) {
            noDocumento = true;
            cambio::DOCIMPR_CAMBIO(*fabricaEscritor_(), d);
            return true;
        }
        // Captures d and noDocumento by reference, so it has to run before this method returns.
        const impressao::Documento documento = [&d, &noDocumento](impressao::EscritorPagina &e) {
            noDocumento = true;
            cambio::DOCIMPR_CAMBIO(e, d);
        };
        // The station route passes the session's cCUARV and the other takes the current printer.
        // Both name the job after the operation, for example CAMBIO_1250.
        if (impressora == Impressora::DaEstacao)
            impressao::imprimirDocumento(sessao().cCUARV, QStringLiteral("CAMBIO_") + LBLnCambio, documento);
        else
            impressao::imprimirNaAtual(QStringLiteral("CAMBIO_") + LBLnCambio, documento);
        return true;
    } catch (const std::exception &) {
        // This is the closing's own print, made after the operation was stored, so a fault becomes
        // false and BTENCERRAR_Click only asks for a reprint.
        if (impressora == Impressora::Atual)
            return false;
        // A reprint stores nothing: a fault while printing is a runtime error, the
        // document's own once it runs, else the button's (choosing the printer).
        if (!noDocumento)
            throw;
        // The exception is kept so that guardar can meet it again as if DOCIMPR_CAMBIO had just
        // thrown it, under that routine's tag and name.
        const std::exception_ptr falha = std::current_exception();
        guardar(QStringLiteral("D-0157-00096"), QStringLiteral("DOCIMPR_CAMBIO"),
                [falha] { std::rethrow_exception(falha); });
        return false;
    }
}

// Reprints the document on the station's printer. The button is hidden before the question, so it
// cannot be pressed again while the print runs.
void FINANCEIRO_FRMCAMBIO::BTIMPRIMIR_Click()
{
    BTIMPRIMIR->hide();
    if (ui::PERGUNTAR(QStringLiteral("ATENÇÃO !!!!!!!! Por Favor Muita Atenção !!!! Prepare a Impressora para Impressão "
                                     "do  Documento - Apos Tecle Sim Para Confirmar a Impressão"),
                      QStringLiteral("Atenção Selecione a Impressora para a Impressão do Documento"), this)) {
        // On false there is no success message and no cancel, so the operation stays on screen.
        if (!imprimirDocumento(Impressora::DaEstacao))
            return;
        ui::MSG(QStringLiteral("Documento Impresso Com Sucesso"), QString(), this);
    }
    BtCancelar_Click();
}

// The live reasons of the reversal step; the code is read back by the text chosen.
void FINANCEIRO_FRMCAMBIO::carregarMotivos()
{
    // Emptied first, so calling this again does not list the reasons twice.
    CMBJUSTIFICATIVA->clear();
    for (const db::Linha &l :
         db::lerEm(QStringLiteral("ARVENTIS"),
                   QStringLiteral("SELECT STATUS FROM ZTR_ESTORNO WHERE SIT_REG = 'E' AND PSE = 4119 ORDER BY STATUS")))
        CMBJUSTIFICATIVA->addItem(l.texto(u"STATUS"));
    // Qt selects the first item added to an empty combo box; -1 undoes that, so no reason counts
    // as chosen until the user picks one.
    CMBJUSTIFICATIVA->setCurrentIndex(-1);
}

void FINANCEIRO_FRMCAMBIO::CMBJUSTIFICATIVA_Click()
{
    // An empty text, as carregarMotivos leaves it, has no code to look up, so CES_ESTORNO is not
    // changed.
    if (CMBJUSTIFICATIVA->currentText().isEmpty())
        return;
    // Read back by its text, as every pick list: a reason gone since the list was
    // filled gives 0.
    CES_ESTORNO = db::OBTER_CODIGO(CMBJUSTIFICATIVA->currentText(), QStringLiteral("ZTR_ESTORNO"),
                                   QStringLiteral("STATUS"), QStringLiteral("CES"));
}

// Reverses the operation on screen after consistir() and the user's confirmation. A fault or a
// refusal keeps the screen as filled in; otherwise the method ends in BtCancelar_Click.
void FINANCEIRO_FRMCAMBIO::BTESTORNAR_Click()
{
    LBLPROCESSO = modo::ESTORNAR.toString();
    if (!consistir())
        return;
    const std::optional<qint64> numero = db::chaveNumerica(LBLnCambio);
    // The tests run left to right, so the question appears only under process 4119, the one
    // carregarMotivos lists reasons for, and with a numeric LBLnCambio. If any of the three fails,
    // no connection is opened and the screen is just cancelled.
    if (PSE == 4119 && numero
        && ui::PERGUNTAR(QStringLiteral("Confirma o Estorno da Operação de Cambio ? NR.: ") + LBLnCambio
                             + QStringLiteral(" Atenção Confirma o Numero do Cambio "),
                         QStringLiteral("Atenção Muito Cuidado Voce Esta Prestes a Estornar o Processo"), this)) {
        cambio::PedidoEstornoCambio p;
        p.nCambio = *numero;
        p.PSE = PSE.value_or(0);
        // The code comes from CMBJUSTIFICATIVA_Click, while the free text below is read straight
        // from its box.
        p.CES = CES_ESTORNO;
        p.justificativa = TXTJUSTIFICATIVA->toPlainText();
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        cambio::EstornoCambio r;
        try {
            r = cambio::estornarOperacao(c, p, sessao());
        } catch (const db::FalhaDoPasso &f) {
            ui::registrarFalhaDoPasso(*this, f);
            return;
        }
        if (r.recusa) {
            ui::mostrarAviso(*r.recusa, this);
            return;
        }
    }
    BtCancelar_Click();
}

} // namespace arv::lancamentos
