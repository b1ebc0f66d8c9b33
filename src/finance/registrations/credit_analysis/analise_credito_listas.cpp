// The lists of the credit analysis: the external history with its entry, the
// internal history and the credit file's reference views.
#include "finance/registrations/credit_analysis/analise_credito_dados.h"
#include "finance/registrations/credit_analysis/financeiro_frmanalise_credito.h"

#include "core/db/configuracao.h"
#include "core/text/dinheiro.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace arv::cadastros {

namespace {

using A = ui::Grade::Alinhamento;

// Shown by the four loaders of this screen's lists when their query returns no row.
const QString kNaoLocalizado = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA");

// The order must match the cells built in CARREGAR_GRIDREFCLI_HISTORICOEXT(). The key has to stay
// in column 0, because GRIDHEXTERNO_Click() reads it from there.
constexpr std::array<ui::Grade::Cabecalho, 6> kHistoricoExterno{{{u"ID", 500, A::CentroCentro},
                                                                 {u"RAZA0", 4000, A::EsquerdaCentro},
                                                                 {u"OPERAÇÃO REALIZADA", 3500, A::EsquerdaCentro},
                                                                 {u"DATA", 1200, A::EsquerdaCentro},
                                                                 {u"VALOR", 1500, A::EsquerdaCentro},
                                                                 {u"OBSERVAÇÃO", 8000, A::EsquerdaCentro}}};

// Layout for both receivable choices. It goes into GRIDDETALHE, the same grid kPagamentos uses, so
// the grid has to be laid out again before each load.
constexpr std::array<ui::Grade::Cabecalho, 6> kReceitas{{{u"RECEITA", 900, A::CentroCentro},
                                                         {u"CENTRO DE CUSTO", 2500, A::EsquerdaCentro},
                                                         {u"NOME DA RECEITA", 3500, A::EsquerdaCentro},
                                                         {u"DATA", 1200, A::EsquerdaCentro},
                                                         {u"VALOR", 1500, A::EsquerdaCentro},
                                                         {u"OBSERVAÇÃO", 8000, A::EsquerdaCentro}}};

// Seven columns where kReceitas has six; carregarPagamentos() fills them in this order, with the
// invoice value ahead of its due date.
constexpr std::array<ui::Grade::Cabecalho, 7> kPagamentos{{{u"FATURA", 900, A::CentroCentro},
                                                           {u"VALOR", 1500, A::EsquerdaCentro},
                                                           {u"DT.VENCTO", 1150, A::EsquerdaCentro},
                                                           {u"DT.PAGTO", 1150, A::EsquerdaCentro},
                                                           {u"VALOR PAGO", 1500, A::EsquerdaCentro},
                                                           {u"STATUS DO PAGAMENTO", 4000, A::EsquerdaCentro},
                                                           {u"DOCUMENTO", 8000, A::EsquerdaCentro}}};

// A missing date becomes a blank cell. The day comes first, padded to two digits: the fifth of
// March starts with 05/03.
QString textoData(const db::Linha &l, QStringView coluna)
{
    const std::optional<QDate> d = l.data(coluna);
    return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A missing amount gives an empty text, while a stored zero is formatted like any other amount, so
// the two look different in the grid.
QString textoDinheiro(const db::Linha &l, QStringView coluna)
{
    const std::optional<texto::Dinheiro> d = l.dinheiro(coluna);
    return d ? d->formatar() : QString();
}

// The totals line of the internal history: the count and the total in plain
// numbers, the total with a decimal comma.
QString totais(int quantidade, texto::Dinheiro total, const QString &rotulo)
{
    // Starts from the database form, which has no thousands separators, and shortens it: 1500.50
    // becomes 1500,5 and 1500.00 becomes 1500.
    QString valor = total.paraBanco();
    // Zeros may be cut only after a decimal point. Without this test a whole number such as 1500
    // would shrink to 15.
    if (valor.contains(u'.')) {
        while (valor.endsWith(u'0'))
            valor.chop(1);
        // When all decimals were zeros the point is left at the end, as in "1500.", and has to go
        // too.
        if (valor.endsWith(u'.'))
            valor.chop(1);
    }
    valor.replace(u'.', u',');
    return QStringLiteral("ITEMS SELECIONADOS  -> ") + QString::number(quantidade) + rotulo + valor
           + QStringLiteral(" REAIS");
}

// The tags the lists' own procedures record a failure under.
namespace proc {
constexpr int AJUSTAR_GRIDREFCLI_HISTORICOEXT = 39, CARREGAR_GRIDREFCLI_HISTORICOEXT = 40,
              AJUSTAR_GRIDFATGERAL = 42, CARREGAR_GRIDFATGERAL = 43, AJUSTAR_GRIDPAGOFORAPRAZO = 44,
              CARREGAR_GRIDPAGOFORAPRAZO = 45;
} // namespace proc

// Each reference view's layout and loader, in the order of visoesReferencia().
struct ProcedimentosVisao {
    int ajustar;
    // The names are plain character pointers so that the table can be constexpr; they become
    // QString through fromLatin1() when handed to guardar(), so they must stay within Latin-1.
    const char *nomeAjustar;
    int carregar;
    const char *nomeCarregar;
};
// The numbers follow no sequence, so position is the only link to a view. Moving a view in
// visoesReferencia() means moving its row here and its query in fontes(). If the array kept its
// size of 8 with fewer rows, the rest would be filled with zeros and null names without a compile
// error.
constexpr std::array<ProcedimentosVisao, 8> kProcedimentosVisao{{
    {52, "AJUSTAR_GRIDREFCLI_BANCARIA", 48, "CARREGAR_GRIDREFCLI_BANCARIA"},
    {49, "AJUSTAR_GRIDREFCLI_COMERCIAL", 53, "CARREGAR_GRIDREFCLI_COMERCIAL"},
    {56, "AJUSTAR_GRIDREFCLI_ORGRSTR", 57, "CARREGAR_GRIDREFCLI_ORGRSTR"},
    {60, "AJUSTAR_GRIDREFCLI_PARCEIRO", 61, "CARREGAR_GRIDREFCLI_PARCEIRO"},
    {62, "AJUSTAR_GRIDREFCLI_OUTROS", 63, "CARREGAR_GRIDREFCLI_OUTROS"},
    {47, "AJUSTAR_GRIDREFSOCIO_BANCARIA", 51, "CARREGAR_GRIDREFSOCIO_BANCARIO"},
    {54, "AJUSTAR_GRIDREFSOCIO_COMERCIAL", 55, "CARREGAR_GRIDREFSOCIO_COMERCIAL"},
    {58, "AJUSTAR_GRIDREFSOCIO_ORGRSTR", 59, "CARREGAR_GRIDREFSOCIO_ORGRSTR"},
}};

const ProcedimentosVisao &procedimentosDa(const VisaoReferencia &v)
{
    // Finds the position from the element's address, as referencias() does, so v has to be the
    // element itself and not a copy. A ninth view without a row here makes at() throw.
    return kProcedimentosVisao.at(static_cast<size_t>(&v - visoesReferencia().data()));
}

} // namespace

// ---- External history --------------------------------------------------------

void FINANCEIRO_FRMANALISE_CREDITO::AJUSTAR_GRIDREFCLI_HISTORICOEXT()
{
    // Layout has a tag of its own, 39, although the loader calls it from inside tag 40, which
    // keeps a layout failure distinct from a read failure.
    guardar(proc::AJUSTAR_GRIDREFCLI_HISTORICOEXT, QStringLiteral("AJUSTAR_GRIDREFCLI_HISTORICOEXT"),
            [this] { GRIDHEXTERNO->montarDeNovo(kHistoricoExterno); });
}

void FINANCEIRO_FRMANALISE_CREDITO::CARREGAR_GRIDREFCLI_HISTORICOEXT()
{
    guardar(proc::CARREGAR_GRIDREFCLI_HISTORICOEXT, QStringLiteral("CARREGAR_GRIDREFCLI_HISTORICOEXT"),
            [this] {
        // The layout is rebuilt first, so the rows added further down always meet the columns they
        // were built for.
        AJUSTAR_GRIDREFCLI_HISTORICOEXT();
        std::vector<QStringList> linhas;
        // LBLCRS holds the client's key as text; toInt() gives 0 when it is empty or not a number.
        // The order choice is passed as the combo box shows it, and a text other than "NOME" or
        // "CODIGO" means no order.
        for (const db::Linha &l : historicoExterno(LBLCRS.toInt(), CMBORDENAR->currentText()))
            linhas.push_back({l.texto(u"IDfcH"), l.texto(u"RAZAO"), l.texto(u"OPERACAO_REALIZADA"),
                              textoData(l, u"DATA"), textoDinheiro(l, u"vOPERACAO"), l.texto(u"OBSERVACAO")});
        // With no rows the user gets the message and the method returns before anything is added
        // or the grid is shown.
        if (linhas.empty()) {
            ui::MSG(kNaoLocalizado, QString(), this);
            return;
        }
        // The limit passed is the number of rows at hand, so it does not cut the list.
        GRIDHEXTERNO->adicionarLinhasLimitado(linhas, static_cast<int>(linhas.size()));
    // Data rows count from 1, as the test in GRIDHEXTERNO_Click() shows, so the count of data rows
    // is also the number of the last one: with 12 entries, row 12 becomes current.
    GRIDHEXTERNO->definirLinhaAtual(GRIDHEXTERNO->linhasDados());
        GRIDHEXTERNO->show();
    });
}

void FINANCEIRO_FRMANALISE_CREDITO::CMBOPERACAOREALIZADA_Click()
{
    const QString texto = CMBOPERACAOREALIZADA->currentText();
    // An empty choice leaves LBLIDopR as it was and does not bring up the save button.
    if (texto.isEmpty())
        return;
    // Translates the chosen text into its key by looking it up in the catalogue. The key is kept
    // as text in LBLIDopR, where GRAVAR_SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT() picks it up; the
    // combo box itself is not read again on saving.
    LBLIDopR = QString::number(db::OBTER_CODIGO(texto, QStringLiteral("finztr_analisecredito_opr"),
                                                QStringLiteral("OPERACAO_REALIZADA"), QStringLiteral("IDopR")));
    BtSalvar->show();
}

void FINANCEIRO_FRMANALISE_CREDITO::MSKDATA_LostFocus()
{
    // The date is optional: an untouched mask passes without a message and is later saved as NULL.
    if (MSKDATA->vazia())
        return;
    // A half-typed date goes to the date check too: its message names the part missing.
    if (!ui::CONSISTIR_DATA(MSKDATA->texto()))
        MSKDATA->clear();
}

void FINANCEIRO_FRMANALISE_CREDITO::GRIDHEXTERNO_Click()
{
    const int linha = GRIDHEXTERNO->linhaAtual();
    // Anything below 1 is not a data row, so a click there must not open the entry form.
    if (linha < 1)
        return;
    FRAHISTORICOEX_CAD->show();
    FRAHISTORICOEX->hide();
    // The change and delete buttons belong to the maintenance step; in other steps a click only
    // displays the entry.
    if (passo() == PSE_HISTORICO_MANTER) {
        BtAlterar->show();
        BtExcluir->show();
    }
    // Disabling a widget in Qt disables its children as well, so the entry opens for reading only.
    FRAHISTORICOEX_CAD->setEnabled(false);
    // The key is stored before the entry is read, because the read below and a later change or
    // delete all work from LBLIDfcH.
    LBLIDfcH = GRIDHEXTERNO->texto(linha, 0);
    BTFECHAR_REFHISTEXT->show();
    BTFECHAR_REFHISTEXT->setEnabled(true);
    // Reads the entry again instead of copying the grid's cells: the grid lacks IDopR, and its
    // rows may be older than the database.
    const std::optional<db::Linha> e = entradaHistorico(LBLIDfcH.toInt());
    if (!e) {
        // An entry deleted since the list was read: the entry seen before must not
        // stand under its key.
        LBLIDopR.clear();
        CMBOPERACAOREALIZADA->setCurrentIndex(-1);
        TXTRAZAO->clear();
        MSKDATA->clear();
        TXTvOPERACAO->clear();
        TXTREFERENCIA_EXTERNA->clear();
        // LBLIDfcH still holds the key of the deleted entry here. Trying to change or delete it is
        // harmless, since both functions then return false and write nothing.
        return;
    }
    LBLIDopR = e->texto(u"IDopR");
    const QString kind = e->texto(u"OPERACAO_REALIZADA");
    int i = CMBOPERACAOREALIZADA->findText(kind);
    // The entry may have a kind that the combo box does not list, for instance one withdrawn from
    // the catalogue since. It is added so that the form shows what is stored: with five items
    // before, the new one gets index 5. An entry without a kind keeps -1, which selects nothing.
    if (i < 0 && !kind.isEmpty()) {
        CMBOPERACAOREALIZADA->addItem(kind);
        i = CMBOPERACAOREALIZADA->count() - 1;
    }
    CMBOPERACAOREALIZADA->setCurrentIndex(i);
    TXTRAZAO->setText(e->texto(u"RAZAO"));
    const std::optional<QDate> d = e->data(u"DATA");
    if (d)
        MSKDATA->setText(d->toString(QStringLiteral("dd/MM/yyyy")));
    else
        MSKDATA->clear();
    // The formatted text goes into an editable field, from which the save parses it back with
    // Dinheiro::doBrasil().
    TXTvOPERACAO->setText(textoDinheiro(*e, u"vOPERACAO"));
    TXTREFERENCIA_EXTERNA->setPlainText(e->texto(u"OBSERVACAO"));
}

void FINANCEIRO_FRMANALISE_CREDITO::BTFECHAR_REFHISTEXT_Click()
{
    // Reverses the display changes of GRIDHEXTERNO_Click(): the list returns and the form and its
    // buttons go. The field contents are left alone, as the next click on a row overwrites or
    // clears them.
    FRAHISTORICOEX->show();
    FRAHISTORICOEX_CAD->hide();
    BTFECHAR_REFHISTEXT->hide();
    BtAlterar->hide();
    BtExcluir->hide();
}

void FINANCEIRO_FRMANALISE_CREDITO::BtExcluir_Click()
{
    // Yes and No under "ATENÇÃO !", with no icon.
    if (ui::Mensagens::atual().mostrar(this, QStringLiteral("Deseja Realmente Excluir essa Referencia Externa ?"),
                                       QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Nenhum,
                                       ui::Mensagens::Botoes::SimNao)
        != ui::Mensagens::Resposta::Sim)
        return;
    // False means that someone else deleted the entry after it was opened. The user is told, but
    // the result is the one wanted, so the screen restarts in either case.
    if (!excluirHistoricoExterno(LBLIDfcH.toInt()))
        ui::MSG(QStringLiteral("ESTA REFERENCIA EXTERNA JÁ FOI EXCLUIDA POR OUTRO USUARIO !"), QString(), this);
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMANALISE_CREDITO::GRAVAR_SIS_RS_CLIENTE_FICHACADE_HISTORICOEXT()
{
    // Collects the form into one entry for both insert and change. Fields left empty stay unset
    // and reach the database as NULL.
    EntradaHistorico e;
    e.CRS = LBLCRS.toInt();
    bool ok = false;
    // ok separates "no kind chosen" from a real number: an empty label fails to convert and leaves
    // IDopR unset, while "3" gives 3. Testing the value alone would confuse a failed conversion
    // with 0.
    const qint32 op = LBLIDopR.toInt(&ok);
    if (ok)
        e.IDopR = op;
    e.razao = TXTRAZAO->text();
    if (!MSKDATA->vazia())
        e.data = QDate::fromString(MSKDATA->texto(), QStringLiteral("dd/MM/yyyy"));
    // The text is read in Brazilian notation and halves are rounded up. The emptiness test comes
    // first so that no amount stays distinct from zero.
    if (!TXTvOPERACAO->text().isEmpty())
        e.valor = texto::Dinheiro::doBrasil(TXTvOPERACAO->text(), texto::Arredondamento::MetadeParaCima);
    e.observacao = TXTREFERENCIA_EXTERNA->toPlainText();
    // The step decides the write: 1018 inserts a new entry, any other step changes the one whose
    // key is in LBLIDfcH. An insert's returned key is not used here.
    if (passo() == PSE_HISTORICO_INCLUIR)
        incluirHistoricoExterno(e, sessao());
    else if (!alterarHistoricoExterno(LBLIDfcH.toInt(), e))
        ui::MSG(QStringLiteral("ESTA REFERENCIA EXTERNA JÁ FOI EXCLUIDA POR OUTRO USUARIO: NADA FOI ALTERADO !"),
                QString(), this);
}

// ---- Internal history --------------------------------------------------------

void FINANCEIRO_FRMANALISE_CREDITO::CMBHISTORICO_INTERNO_Click()
{
    const QString t = CMBHISTORICO_INTERNO->currentText();
    // Both texts lead to the same loader, which reads the combo box again to tell them apart. The
    // comparisons are exact, accents included, so these strings must match the items of the combo
    // box letter for letter.
    if (t == u"FATURAMENTO INTERNO GERAL" || t == u"INFORMAÇOES DO DCC")
        CARREGAR_GRIDFATGERAL();
    else if (t == u"PAGAMENTO FORA PRAZO")
        CARREGAR_GRIDPAGOFORAPRAZO();
}

void FINANCEIRO_FRMANALISE_CREDITO::AJUSTAR_GRIDFATGERAL()
{
    guardar(proc::AJUSTAR_GRIDFATGERAL, QStringLiteral("AJUSTAR_GRIDFATGERAL"),
            [this] { GRIDDETALHE->montarDeNovo(kReceitas); });
}

void FINANCEIRO_FRMANALISE_CREDITO::CARREGAR_GRIDFATGERAL()
{
    // The work sits in carregarReceitas() so that its early return for an empty list stays inside
    // the guarded call.
    guardar(proc::CARREGAR_GRIDFATGERAL, QStringLiteral("CARREGAR_GRIDFATGERAL"), [this] { carregarReceitas(); });
}

void FINANCEIRO_FRMANALISE_CREDITO::carregarReceitas()
{
    AJUSTAR_GRIDFATGERAL();
    // Only this choice narrows the query, through somenteDcc; layout, totals and messages are the
    // same for both.
    const bool dcc = CMBHISTORICO_INTERNO->currentText() == u"INFORMAÇOES DO DCC";
    std::vector<QStringList> linhas;
    texto::Dinheiro total;
    for (const db::Linha &l : receitasCliente(LBLCRS.toInt(), dcc, CMBORDENAR->currentText())) {
        // A receivable without an amount still counts as an item but adds nothing: amounts of 100,
        // none and 50 give three items and a total of 150.
        if (const std::optional<texto::Dinheiro> v = l.dinheiro(u"vRECEITA"))
            total += *v;
        // The receivable's name is the name of its statistics code.
        linhas.push_back({l.texto(u"NR_RECEITA"), l.texto(u"CENTRO_CUSTO"), l.texto(u"NOME_CCSP"), textoData(l, u"DT_VCTO"),
                          textoDinheiro(l, u"vRECEITA"), l.texto(u"OBSERVACAO")});
    }
    if (linhas.empty()) {
        ui::MSG(kNaoLocalizado, QString(), this);
        return;
    }
    GRIDDETALHE->adicionarLinhasLimitado(linhas, static_cast<int>(linhas.size()));
    GRIDDETALHE->definirLinhaAtual(GRIDDETALHE->linhasDados());
    GRIDDETALHE->show();
    // For three rows totalling 150 the label ends in "3 VALOR TOTAL RECEITA ->150 REAIS"; the
    // blank before VALOR comes from the text passed here.
    LBLMSGHISTORICOINT->setText(
        totais(static_cast<int>(linhas.size()), total, QStringLiteral(" VALOR TOTAL RECEITA ->")));
}

void FINANCEIRO_FRMANALISE_CREDITO::AJUSTAR_GRIDPAGOFORAPRAZO()
{
    // Lays out the same grid that the receivables use, so whichever internal list was chosen last
    // determines its columns.
    guardar(proc::AJUSTAR_GRIDPAGOFORAPRAZO, QStringLiteral("AJUSTAR_GRIDPAGOFORAPRAZO"),
            [this] { GRIDDETALHE->montarDeNovo(kPagamentos); });
}

void FINANCEIRO_FRMANALISE_CREDITO::CARREGAR_GRIDPAGOFORAPRAZO()
{
    guardar(proc::CARREGAR_GRIDPAGOFORAPRAZO, QStringLiteral("CARREGAR_GRIDPAGOFORAPRAZO"),
            [this] { carregarPagamentos(); });
}

void FINANCEIRO_FRMANALISE_CREDITO::carregarPagamentos()
{
    AJUSTAR_GRIDPAGOFORAPRAZO();
    std::vector<QStringList> linhas;
    texto::Dinheiro total;
    for (const db::Linha &l : pagamentosCliente(LBLCRS.toInt(), CMBORDENAR->currentText())) {
        // The total adds the invoice values, as its label says, and not the amounts paid, which
        // appear only in their own column.
        if (const std::optional<texto::Dinheiro> v = l.dinheiro(u"vTITULO"))
            total += *v;
        // The SQL names both sources' columns alike, so this row needs no distinction between
        // them; STATUS_PAGTO is NULL for payments found through the settled-invoice row.
        linhas.push_back({l.texto(u"NR_FATURA"), textoDinheiro(l, u"vTITULO"), textoData(l, u"DT_VCTO"), textoData(l, u"DT_PAGO"),
                          textoDinheiro(l, u"vPAGO"), l.texto(u"STATUS_PAGTO"), l.texto(u"DOCUMENTO")});
    }
    if (linhas.empty()) {
        ui::MSG(kNaoLocalizado, QString(), this);
        return;
    }
    GRIDDETALHE->adicionarLinhasLimitado(linhas, static_cast<int>(linhas.size()));
    GRIDDETALHE->definirLinhaAtual(GRIDDETALHE->linhasDados());
    GRIDDETALHE->show();
    LBLMSGHISTORICOINT->setText(
        totais(static_cast<int>(linhas.size()), total, QStringLiteral(" VALOR TOTAL FATURA ->")));
}

// ---- Reference views ---------------------------------------------------------

void FINANCEIRO_FRMANALISE_CREDITO::CMBDETALHARFICHACAD_Click()
{
    const QString t = CMBDETALHARFICHACAD->currentText();
    if (t.isEmpty())
        return;
    // The loop variable has to remain a reference. A copy would have an address outside the
    // vector, and both the query and the tags are found by address.
    for (const VisaoReferencia &v : visoesReferencia())
        if (v.escolha == t) {
            // The method returns right after the match, and a text that matches no view does
            // nothing.
            carregarReferencias(v);
            return;
        }
}

void FINANCEIRO_FRMANALISE_CREDITO::ajustarReferencias(const VisaoReferencia &v)
{
    const ProcedimentosVisao &p = procedimentosDa(v);
    // Capturing v by reference holds because it refers to an element of a static vector that
    // outlives the call.
    guardar(p.ajustar, QString::fromLatin1(p.nomeAjustar), [this, &v] {
        GRIDREFERENCIAS->montarDeNovo(v.colunas);
        GRIDREFERENCIAS->show();
    });
}

void FINANCEIRO_FRMANALISE_CREDITO::carregarReferencias(const VisaoReferencia &v)
{
    // Each view reports under its own loader's tag, the bank view for example under 48, although
    // all eight share the code in lerReferencias().
    const ProcedimentosVisao &p = procedimentosDa(v);
    guardar(p.carregar, QString::fromLatin1(p.nomeCarregar), [this, &v] { lerReferencias(v); });
}

void FINANCEIRO_FRMANALISE_CREDITO::lerReferencias(const VisaoReferencia &v)
{
    // Runs inside the loader's guarded call but under the view's layout tag, 52 for the bank view.
    // It also shows the grid, so the new headings are visible even when no reference is found.
    ajustarReferencias(v);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : referencias(v, LBLCRS.toInt(), CMBORDENAR->currentText())) {
        QStringList celulas;
        // Builds the cells in the order of campos, which is also the column order. The values are
        // shown as the database text, without the date and money formatting of the other lists.
        for (QStringView campo : v.campos)
            celulas << l.texto(campo);
        linhas.push_back(celulas);
    }
    if (linhas.empty()) {
        ui::MSG(kNaoLocalizado, QString(), this);
        return;
    }
    // Every row has as many cells as the view has fields, so a view whose colunas and campos
    // differ in length would fill the grid out of step with its headings.
    GRIDREFERENCIAS->adicionarLinhasLimitado(linhas, static_cast<int>(linhas.size()));
    GRIDREFERENCIAS->definirLinhaAtual(GRIDREFERENCIAS->linhasDados());
    GRIDREFERENCIAS->show();
}

} // namespace arv::cadastros
