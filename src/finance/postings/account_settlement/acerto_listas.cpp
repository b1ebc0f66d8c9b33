// The account settlement screen's lists: the party's pending credits and debits
// with their ticks and the resulting position, and the consultation of
// settlements, their items and the open pending items.
#include "finance/postings/account_settlement/acerto_tela.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"

#include "core/text/datas.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace arv::lancamentos {

namespace modo = acerto_tela::modo;
namespace proc = acerto_tela::proc;
using acerto_tela::moeda;
using texto::Dinheiro;
using A = ui::Grade::Alinhamento;

namespace {

// Fills the screen's lists and answers the clicks on them. Choosing a party loads it into parte;
// LBLPROCESSO and CMBSEL then decide whether its pending items, its settlements or the
// pending-item consultation is listed. The grids are shared: GRIDCREDITO holds credits or
// settlements, and GridDebito holds debits or one settlement's items, with creditoComAcertos_
// telling whether GRIDCREDITO's rows are settlements. Ticks live only in the grid, as "SIM" in
// column 6, and marcar reads the amounts back from the cells, so the column order and the money
// format must agree between the loaders and marcar.
QString dataBr(const QDate &d)
{
    return texto::FORMATAR_DATA(d);
}

// A missing number gives an empty cell, which keeps it apart from a stored 0.
QString numero(const std::optional<qint32> &n)
{
    return n ? QString::number(*n) : QString();
}

QString cotacao(const std::optional<texto::Taxa> &t)
{
    // The quotation shows two decimals in these lists.
    if (!t)
        return QString();
    // Rounds half away from zero from ten-thousandths to hundredths. A rate of 5,4350 is 54350;
    // adding 50 gives 54400, and dividing by 100 gives 544, shown as 5,44. Integer division cuts
    // towards zero, so a negative rate needs -50 to round the same way.
    return Dinheiro::deCentavos((t->dezMilesimos() + (t->dezMilesimos() >= 0 ? 50 : -50)) / 100).formatar();
}

// marcar depends on two positions here: 5, the open amount, and 6, the tick. It also expects at
// least these twelve columns.
constexpr ui::Grade::Cabecalho kCredito[] = {
    {u"PENDENCIA", 1200, A::CentroCentro},      {u"DT.EMISSÃO", 1500, A::CentroCentro},
    {u"DT.VENCIMENTO", 1500, A::CentroCentro},  {u"VL.FATURA", 2000, A::DireitaCentro},
    {u"VL.PAGO", 2000, A::DireitaCentro},       {u"VL.ABERTO", 2000, A::DireitaCentro},
    {u"ACERTAR", 1000, A::CentroCentro},        {u"DOCUMENTO", 2000, A::EsquerdaCentro},
    {u"FATURA", 1200, A::EsquerdaCentro},       {u"MOEDA", 2000, A::EsquerdaCentro},
    {u"COTAÇÃO", 1200, A::EsquerdaCentro},      {u"VL.FATURAMOEDA", 2000, A::EsquerdaCentro},
};

// Same column order as kCredito, which lets celulasPendencia and marcar serve both sides; only
// headings and alignments differ.
constexpr ui::Grade::Cabecalho kDebito[] = {
    {u"PENDENCIA", 1200, A::CentroCentro},      {u"DT.EMISSÃO", 1500, A::CentroCentro},
    {u"DT.VENCIMENTO", 1500, A::CentroCentro},  {u"VL.DUPLICATA", 2000, A::DireitaCentro},
    {u"VL. PAGO", 2000, A::DireitaCentro},      {u"VL. ABERTO", 2000, A::DireitaCentro},
    {u"ACERTAR", 1000, A::CentroCentro},        {u"DOCUMENTO", 2000, A::EsquerdaCentro},
    {u"DUPLICATA", 1200, A::CentroCentro},      {u"MOEDA", 2000, A::DireitaCentro},
    {u"COTAÇÃO", 1200, A::DireitaCentro},       {u"VL.DUPLICATA MOEDA", 2000, A::DireitaCentro},
};

// Column 0 must stay the settlement number, because GRIDCREDITO_Click reads it back to find the
// items.
constexpr ui::Grade::Cabecalho kAcertos[] = {
    {u"ACERTO", 1200, A::CentroCentro},             {u"RAZAO SOCIAL", 5000, A::CentroCentro},
    {u"V.PADRÃO ACERTO", 1800, A::CentroCentro},    {u"MOEDA PADRÃO", 1500, A::DireitaCentro},
    {u"COT.M.P", 1000, A::DireitaCentro},           {u"VL.ACERTO ORIGINAL", 1800, A::DireitaCentro},
    {u"MOEDA", 1500, A::CentroCentro},              {u"COTAÇÃO", 1100, A::EsquerdaCentro},
    {u"VALOR PAGO", 1800, A::CentroCentro},         {u"DT PAGO", 1500, A::CentroCentro},
    {u"DT ACERTO", 1500, A::CentroCentro},
};

// With sixteen columns this layout would pass marcar's column check; the mode test in
// GridDebito_Click is what keeps ticks off the items.
constexpr ui::Grade::Cabecalho kItens[] = {
    {u"DUPLICATA", 1200, A::CentroCentro},       {u"RECEITA", 1500, A::CentroCentro},
    {u"VENCIMENTO", 1500, A::CentroCentro},      {u"VALOR", 1500, A::CentroCentro},
    {u"MOEDA", 2100, A::DireitaCentro},          {u"COTAÇÃO", 1100, A::DireitaCentro},
    {u"TIPO PAGAMENTO", 2000, A::DireitaCentro}, {u"FORMA PAGAMENTO", 2000, A::CentroCentro},
    {u"PAGAMENTO", 2000, A::EsquerdaCentro},     {u"COBRANÇA", 2000, A::CentroCentro},
    {u"NR CONTA", 1500, A::CentroCentro},        {u"NR CHEQUE", 2000, A::DireitaCentro},
    {u"DT PAGO", 1200, A::DireitaCentro},        {u"VL.PAGO", 2100, A::DireitaCentro},
    {u"MOEDA PAGO", 1200, A::DireitaCentro},     {u"C.M.PAGO", 2100, A::DireitaCentro},
};

// The empty seventh cell is the tick, so each row starts unticked.
QStringList celulasPendencia(const acerto::PendenciaLista &p)
{
    return {QString::number(p.NR_PDCIA), p.emissao,         dataBr(p.vencimento), moeda(p.valor),
            moeda(p.pago),               moeda(p.aberto),    QString(),            p.documento,
            numero(p.titulo),            p.moeda,            cotacao(p.cotacao),   moeda(p.valorMoeda)};
}

} // namespace

// Turns a stored decimal into the comma form without trailing zeros: "5.4300" becomes "5,43" and
// "5.000" becomes "5". Text that is not a plain number, such as an empty string or one already
// holding a comma, comes back unchanged.
QString acerto_tela::numeroSimples(QString t)
{
    // Digits are required before the point but not after it, so "5." is accepted and ".5" is
    // returned as it came.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]*)?$"));
    if (!numero.match(t).hasMatch())
        return t;
    // Zeros are cut only behind a point; without this test "100" would shrink to "1".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// ---- the party's pending items -------------------------------------------

void FINANCEIRO_FRMACERTO::CMBRAZAOSOCIAL_Click()
{
    // The index is negative when no party is selected, and there is then no CAF to read.
    if (CMBRAZAOSOCIAL->currentIndex() < 0)
        return;
    // The combo carries the CAF as item data. The party is read again at each choice, so one that
    // has since left the register is noticed here.
    const std::optional<acerto::ParteAcerto> lida = acerto::lerParte(CMBRAZAOSOCIAL->currentData().toInt());
    if (!lida) {
        // Nothing is listed under a party the register does not hold (any longer).
        ui::MSG(QStringLiteral("NÃO HA DADOS NA TABELA FIN_AF_CADACERTO,FAVOR CADASTRAR"), QString(), this);
        limparParte();
        return;
    }
    // Must be set before any listing below, since SELECIONAR_ACERTO and CARREGAR_GRIDCONSULTA take
    // the CAF from it.
    parte = lida;
    CMBTIPORAZAO->clear();
    if (!parte->tipoRazao.isEmpty()) {
        CMBTIPORAZAO->addItem(parte->tipoRazao);
        CMBTIPORAZAO->setVisible(true);
    }
    LBLESPECIE->setText(parte->especie);
    if (LBLPROCESSO != modo::CONSULTAR) {
        SELECIONAR_ACERTO();
    } else if (CMBSEL->currentText() == u"ACERTOS") {
        SELECIONAR_ACERTO();
        // Settlements are listed in GRIDCREDITO, so the grid of the pending-item consultation
        // gives way.
        GRIDDADOS->hide();
    } else {
        guardar(proc::CARREGAR_GRIDCONSULTA, QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] { CARREGAR_GRIDCONSULTA(); });
    }
}

// Lists the pending items of both sides in settlement mode, or the settlements in consultation.
// Without a party the pending lists are empty, while the settlement query still runs with no CAF,
// as the "GERAL" choice allows.
void FINANCEIRO_FRMACERTO::SELECIONAR_ACERTO()
{
    guardar(proc::SELECIONAR_ACERTO, QStringLiteral("SELECIONAR_ACERTO"), [this] {
        const std::optional<qint32> caf = parte ? std::optional<qint32>(parte->CAF) : std::nullopt;
        if (LBLPROCESSO == modo::ACERTO) {
            // A new party starts a new settlement: nothing ticked, no position.
            for (QLabel *l : {LblReceber, LblPagar, LblVlAcerto, LBLPOSICAO})
                l->clear();
            FRAACERTOATUAL->hide();
            BTACERTAR->hide();
            const auto creditos = caf ? acerto::pendenciasAbertas(*caf, QStringLiteral("CREDITO"))
                                      : std::vector<acerto::PendenciaLista>{};
            // At this point "S" means that the side has open items. After the first tick marcar
            // rewrites the flag to mean that the side has a ticked row.
            if (!creditos.empty()) {
                CARREGAR_GRIDCREDITO(creditos);
                mTEM_CREDITO = QStringLiteral("S");
                FRASITACERTO->show();
            } else {
                AJUSTAR_GRIDCREDITO();
                // AJUSTAR_GRIDCREDITO sets the headings but no total, so an earlier party's figure
                // has to be zeroed here.
                LblCredito->setText(QStringLiteral("0,00"));
                mTEM_CREDITO = QStringLiteral("N");
            }
            const auto debitos = caf ? acerto::pendenciasAbertas(*caf, QStringLiteral("DEBITO"))
                                     : std::vector<acerto::PendenciaLista>{};
            // The sides are independent: open items on either one are enough to show FRASITACERTO.
            if (!debitos.empty()) {
                CARREGAR_GRIDDEBITO(debitos);
                mTEM_DEBITO = QStringLiteral("S");
                FRASITACERTO->show();
            } else {
                AJUSTAR_GRIDDEBITO();
                LBLDEBITO->setText(QStringLiteral("0,00"));
                mTEM_DEBITO = QStringLiteral("N");
            }
        } else if (LBLPROCESSO == modo::CONSULTAR && CMBSEL->currentText() == u"ACERTOS") {
            FRATOTAL->show();
            LBLTOTALCREDITO->setText(QStringLiteral("0,00"));
            LBLTOTALDEBITO->setText(QStringLiteral("0,00"));
            // The items of a settlement clicked in the earlier list go with their totals.
            GridDebito->hide();
            FRASITACERTO->hide();
            const auto lista = acerto::acertos(CMBCONSULTA->currentText(), caf, CMBSITUACAO->currentText());
            if (!lista.empty()) {
                CARREGAR_GRIDACERTO(lista);
                GRIDCREDITO->show();
                BtImp->show();
                LBLITG->setText(QString::number(lista.size()));
            } else {
                ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUN REGISTRO"), QString(), this);
                // The frame stays with its zero totals: the count of another party's
                // settlements goes.
                LBLITG->setText(QStringLiteral("0"));
                limparParte();
                CMBSITUACAO->setCurrentIndex(-1);
                GRIDCREDITO->limpar();
                GRIDCREDITO->definirColunas(2);
                GRIDCREDITO->definirLinhas(2);
                // The blank grid still has a row 1. With the flag down, GRIDCREDITO_Click does not
                // take that row for a settlement.
                creditoComAcertos_ = false;
            }
            // Leaves before AJUSTAR_GRIDS, which runs for the pending lists and the remaining
            // modes but not for the settlement list.
            return;
        }
        AJUSTAR_GRIDS();
    });
}

// Putting the pending layout on the shared grid also lowers the settlement flag, so the two cannot
// disagree.
void FINANCEIRO_FRMACERTO::AJUSTAR_GRIDCREDITO()
{
    guardar(proc::AJUSTAR_GRIDCREDITO, QStringLiteral("AJUSTAR_GRIDCREDITO"), [this] {
        GRIDCREDITO->definirCabecalhos(kCredito);
        creditoComAcertos_ = false;
    });
}

void FINANCEIRO_FRMACERTO::AJUSTAR_GRIDDEBITO()
{
    guardar(proc::AJUSTAR_GRIDDEBITO, QStringLiteral("AJUSTAR_GRIDDEBITO"),
            [this] { GridDebito->definirCabecalhos(kDebito); });
}

// Headings go on before the rows. The total sums what is open, not the invoice values, and an
// overpaid item lowers it: 100,00 and -20,00 open give 80,00.
void FINANCEIRO_FRMACERTO::CARREGAR_GRIDCREDITO(const std::vector<acerto::PendenciaLista> &linhas)
{
    guardar(proc::CARREGAR_GRIDCREDITO, QStringLiteral("CARREGAR_GRIDCREDITO"), [this, &linhas] {
        AJUSTAR_GRIDCREDITO();
        std::vector<QStringList> celulas;
        Dinheiro total;
        for (const acerto::PendenciaLista &p : linhas) {
            celulas.push_back(celulasPendencia(p));
            total += p.aberto;
        }
        GRIDCREDITO->adicionarLinhas(celulas);
        LblCredito->setText(moeda(total));
        LBLTOTALCREDITO->setText(moeda(total));
        if (LBLPROCESSO == modo::ACERTO)
            BtImp->hide();
    });
}

// Debit counterpart of CARREGAR_GRIDCREDITO, with its own grid and labels; a change to one usually
// belongs in both.
void FINANCEIRO_FRMACERTO::CARREGAR_GRIDDEBITO(const std::vector<acerto::PendenciaLista> &linhas)
{
    guardar(proc::CARREGAR_GRIDDEBITO, QStringLiteral("CARREGAR_GRIDDEBITO"), [this, &linhas] {
        AJUSTAR_GRIDDEBITO();
        std::vector<QStringList> celulas;
        Dinheiro total;
        for (const acerto::PendenciaLista &p : linhas) {
            celulas.push_back(celulasPendencia(p));
            total += p.aberto;
        }
        GridDebito->adicionarLinhas(celulas);
        LBLDEBITO->setText(moeda(total));
        LBLTOTALDEBITO->setText(moeda(total));
        if (LBLPROCESSO == modo::ACERTO)
            BtImp->hide();
    });
}

void FINANCEIRO_FRMACERTO::GRIDCREDITO_Click()
{
    if (LBLPROCESSO != modo::CONSULTAR) {
        marcar(GRIDCREDITO, true);
        return;
    }
    // In consultation the list holds settlements: a click lists the settlement's items.
    const int linha = GRIDCREDITO->linhaAtual();
    // Row 0 holds the headings, so a settlement can only stand from row 1 on.
    if (!creditoComAcertos_ || linha < 1)
        return;
    // CARREGAR_GRIDACERTO writes this cell as plain digits, which is why toInt can read it back.
    const auto itens = acerto::itensDoAcerto(GRIDCREDITO->texto(linha, 0).toInt());
    // A settlement without items lists none: the items and totals of the one
    // clicked before would stand under it.
    CARREGAR_GRIDRELACERTO(itens);
    if (!itens.empty())
        BtImp->show();
}

// In consultation this grid holds a settlement's items, which are not for ticking, so the click
// does nothing.
void FINANCEIRO_FRMACERTO::GridDebito_Click()
{
    if (LBLPROCESSO != modo::CONSULTAR)
        marcar(GridDebito, false);
}

// Toggles the tick of the current row, then adds up the whole side again from the grid. Recounting
// instead of adjusting the old total keeps the figure in step with the ticks.
void FINANCEIRO_FRMACERTO::marcar(ui::Grade *grade, bool credito)
{
    const int linha = grade->linhaAtual();
    // Turns away the heading row and any grid too narrow for a pending list, such as the
    // eleven-column settlement list or the blank two-column grid.
    if (linha < 1 || grade->colunas() < 12)
        return;
    QString &tem = credito ? mTEM_CREDITO : mTEM_DEBITO;
    const QString &outro = credito ? mTEM_DEBITO : mTEM_CREDITO;
    // The button goes only when the other side's flag is not "S". The loop below brings it back if
    // a row on this side is still ticked.
    if (outro != u"S") {
        if (credito)
            FRAACERTOATUAL->hide();
        BTACERTAR->hide();
    }
    // Lowered first and raised again in the loop, so unticking the last row leaves "N".
    tem = QStringLiteral("N");
    grade->definirTexto(linha, 6, grade->texto(linha, 6).isEmpty() ? QStringLiteral("SIM") : QString());

    Dinheiro total;
    for (int l = 1; l < grade->linhas(); ++l) {
        if (grade->texto(l, 6) != u"SIM")
            continue;
        // Adds the open amount from its displayed text, so whatever moeda writes in column 5 must
        // be readable by lerMoeda.
        total += acerto_tela::lerMoeda(grade->texto(l, 5));
        BTACERTAR->setText(QStringLiteral("ACERTAR"));
        BTACERTAR->show();
        for (QWidget *w : std::initializer_list<QWidget *>{L17, L12, L24, LblPagar, LblReceber, LblVlAcerto, L1,
                                                           LBLPOSICAO})
            w->show();
        for (QWidget *w : std::initializer_list<QWidget *>{L2, L3, LblNrAcerto, LblDtAcerto})
            w->hide();
        // The current settlement's frame is never shown by a tick: it holds the figures
        // of the payments, which start when a means is chosen.
        tem = QStringLiteral("S");
    }
    // The other side as its label shows it; nothing ticked there (an empty label) reads as 0.
    const Dinheiro outroTotal = acerto_tela::lerMoeda((credito ? LblPagar : LblReceber)->text());
    // The smaller total is taken from the larger, so the difference is not negative: 120,00 ticked
    // here against 300,00 on the other side gives 180,00. The figure alone does not tell which
    // side is larger.
    const Dinheiro diferenca = outroTotal < total ? total - outroTotal : outroTotal - total;
    (credito ? LblReceber : LblPagar)->setText(moeda(total));
    LblVlAcerto->setText(moeda(diferenca));
    VERIFICA_POSICAO();
}

// ---- consultation -----------------------------------------------------------

void FINANCEIRO_FRMACERTO::escolherSubconsulta()
{
    // The subject decides the choices offered. "PENDENCIAS" gets no search by number, in line with
    // consultarPendencias, which does not narrow that kind by one.
    const QString assunto = CMBSEL->currentText();
    CMBCONSULTA->clear();
    if (assunto == u"ACERTOS")
        CMBCONSULTA->addItems({QStringLiteral("PENDENTES"), QStringLiteral("CONCLUIDOS"), QStringLiteral("TODOS"),
                               QStringLiteral("GERAL")});
    else if (assunto == u"PENDENCIAS")
        CMBCONSULTA->addItems({QStringLiteral("RAZAO SOCIAL"), QStringLiteral("GERAL")});
    else
        CMBCONSULTA->addItems({QStringLiteral("RAZAO SOCIAL"), QStringLiteral("PENDENCIA"), QStringLiteral("GERAL")});
    // Filling an empty combo box selects its first item, so the selection is taken off again and
    // the user has to choose.
    CMBCONSULTA->setCurrentIndex(-1);
    CMBCONSULTA->show();
    for (QWidget *w : std::initializer_list<QWidget *>{CMBSITUACAO, TXTNR_PDCIA, FRARAZAOSOCIAL, FRATOTAL, FRATOTAL1,
                                                       GRIDCREDITO, GridDebito, FRASITACERTO})
        w->hide();
    limparParte();
    // Comes after the choice is cleared, so the headings start in the form that is not by party.
    AJUSTAR_GRIDCONSULTA();
    GRIDDADOS->setVisible(assunto != u"ACERTOS");
    LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE CONSULTA E SIGA ORIENTAÇOES"));
    CMBCONSULTA->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMACERTO::CMBCONSULTA_Click()
{
    // Clearing or refilling the combo can leave it without text; there is then no choice to act
    // on.
    if (LBLPROCESSO != modo::CONSULTAR || CMBCONSULTA->currentText().isEmpty())
        return;
    const QString chave = CMBCONSULTA->currentText();
    const bool acertos = CMBSEL->currentText() == u"ACERTOS";
    // Everything an earlier choice may have opened is hidden first, and each branch then shows
    // only what it needs.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTNR_PDCIA, FRATOTAL, FRATOTAL1, CMBSITUACAO, FRARAZAOSOCIAL})
        w->hide();
    GRIDDADOS->setEnabled(true);
    if (acertos) {
        GRIDCREDITO->hide();
        GridDebito->hide();
        if (chave == u"GERAL") {
            // Every party's settlements, by their situation.
            CMBSITUACAO->clear();
            CMBSITUACAO->addItems({QStringLiteral("PENDENTES"), QStringLiteral("CONCLUIDOS"), QStringLiteral("TODOS")});
            // No situation is preselected. The method returns without listing, because the query
            // still needs that choice.
            CMBSITUACAO->setCurrentIndex(-1);
            CMBSITUACAO->show();
            CMBSITUACAO->setFocus(Qt::OtherFocusReason);
            LBLAJUDA->setText(QStringLiteral("SELECIONE A SITUAÇÃO DOS ACERTOS"));
            return;
        }
        // The other settlement choices are about one party, so the listing waits for
        // CMBRAZAOSOCIAL_Click.
        chaveDaParte();
        return;
    }
    if (chave == u"RAZAO SOCIAL") {
        chaveDaParte();
    } else if (chave == u"PENDENCIA") {
        // Only the number field is opened here; nothing is queried until a number has been
        // entered.
        TXTNR_PDCIA->show();
        TXTNR_PDCIA->clear();
        TXTNR_PDCIA->setFocus(Qt::OtherFocusReason);
    } else {
        // No key is missing for this choice, so the list is loaded at once.
        guardar(proc::CARREGAR_GRIDCONSULTA, QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] { CARREGAR_GRIDCONSULTA(); });
    }
}

// Asks for a party, both when a choice needs one and after a search by party found nothing. The
// old party is dropped first, so the next listing depends on a new pick.
void FINANCEIRO_FRMACERTO::chaveDaParte()
{
    LBLAJUDA->setText(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    limparParte();
    FRARAZAOSOCIAL->show();
    CMBRAZAOSOCIAL->setEnabled(true);
    CMBRAZAOSOCIAL->setFocus(Qt::OtherFocusReason);
}

// Sets kAcertos directly instead of calling AJUSTAR_GRIDCREDITO, which would put the pending
// headings on the grid. The flag is raised after the rows are in, and from then on a click opens a
// settlement.
void FINANCEIRO_FRMACERTO::CARREGAR_GRIDACERTO(const std::vector<acerto::AcertoLista> &linhas)
{
    guardar(proc::CARREGAR_GRIDACERTO, QStringLiteral("CARREGAR_GRIDACERTO"), [this, &linhas] {
        guardar(proc::AJUSTAR_GRIDACERTO, QStringLiteral("AJUSTAR_GRIDACERTO"),
                [this] { GRIDCREDITO->definirCabecalhos(kAcertos); });
        std::vector<QStringList> celulas;
        for (const acerto::AcertoLista &a : linhas)
            celulas.push_back({QString::number(a.NR_AF), a.razaoSocial, moeda(a.valor), a.moedaPadrao,
                               cotacao(a.CFMP), moeda(a.valorMoeda), a.moeda, cotacao(a.CFMO), moeda(a.pago),
                               dataBr(a.dataPago), dataBr(a.dataAcerto)});
        GRIDCREDITO->adicionarLinhas(celulas);
        creditoComAcertos_ = true;
    });
}

// Shows a settlement's items in the debit grid and totals them by side. An empty list still resets
// the headings and brings both totals to zero.
void FINANCEIRO_FRMACERTO::CARREGAR_GRIDRELACERTO(const std::vector<acerto::ItemAcertoLista> &linhas)
{
    guardar(proc::CARREGAR_GRIDRELACERTO, QStringLiteral("CARREGAR_GRIDRELACERTO"), [this, &linhas] {
        guardar(proc::AJUSTAR_GRIDRELACERTO, QStringLiteral("AJUSTAR_GRIDRELACERTO"),
                [this] { GridDebito->definirCabecalhos(kItens); });
        std::vector<QStringList> celulas;
        Dinheiro debitos, creditos;
        for (const acerto::ItemAcertoLista &i : linhas) {
            // The cells follow kItens. The operation is written twice on purpose of the layout,
            // under both "PAGAMENTO" and "COBRANÇA".
            celulas.push_back({numero(i.NR_DUPLICATA), numero(i.NR_RECEITA), dataBr(i.vencimento), moeda(i.valor),
                               i.moeda, cotacao(i.cotacao), i.tipo, i.forma, i.operacao, i.operacao, i.conta,
                               i.cheque, i.dataPago, moeda(i.pago), i.moedaPago, cotacao(i.cotacaoPago)});
            (i.debito ? debitos : creditos) += i.valor.value_or(Dinheiro());
        }
        GridDebito->adicionarLinhas(celulas);
        GridDebito->show();
        // These labels also carry the party's open totals in settlement mode; here they hold the
        // sums of the item values.
        LBLDEBITO->setText(moeda(debitos));
        LblCredito->setText(moeda(creditos));
        FRASITACERTO->show();
    });
}

void FINANCEIRO_FRMACERTO::AJUSTAR_GRIDCONSULTA()
{
    // By party, the name and code would repeat on every row, so columns 1 and 2 show the dates
    // instead, and 14 and 15 show payment date and situation. CARREGAR_GRIDCONSULTA must apply the
    // same test, or cells land under the wrong headings.
    const bool porParte = CMBCONSULTA->currentText() == u"RAZAO SOCIAL";
    // The three headings stay empty when LBLCARGRID holds none of the texts tested below.
    QStringView valor, documento, valorMoeda;
    if (LBLCARGRID == u"CREDITOS") {
        valor = u"VALOR FATURA";
        documento = u"FATURA";
        valorMoeda = u"VL.FATURA MOEDA";
    } else if (LBLCARGRID == u"DEBITOS") {
        valor = u"VALOR DUPLICATA";
        documento = u"DUPLICATA";
        valorMoeda = u"VL.DUPLICATA MOEDA";
    } else if (LBLCARGRID == u"TODOS") {
        valor = u"VALOR CONTROLE";
        documento = u"CONTROLE";
        valorMoeda = u"VL.CONTROLE MOEDA";
    }
    const ui::Grade::Cabecalho colunas[] = {
        {u"PENDENCIA", 1200, A::CentroCentro},
        {porParte ? u"DT.EMISSÃO" : u"RAZÃO SOCIAL", porParte ? 1500 : 5000, A::CentroCentro},
        {porParte ? u"DT.VENCIMENTO" : u"CODIGO", porParte ? 1500 : 1000, A::CentroCentro},
        {valor, 2000, A::DireitaCentro},
        {u"VL.PAGO", 2000, A::DireitaCentro},
        {u"VL.ABERTO", 2000, A::DireitaCentro},
        {u"TIPO DE ACERTO", 1500, A::CentroCentro},
        {u"DT.ACERTO", 1500, A::CentroCentro},
        {u"NR ACERTO", 1000, A::CentroCentro},
        {u"DOCUMENTO", 2000, A::EsquerdaCentro},
        {documento, 1200, A::EsquerdaCentro},
        {u"MOEDA", 2000, A::EsquerdaCentro},
        {u"COTAÇÃO", 1200, A::EsquerdaCentro},
        {valorMoeda, 2000, A::EsquerdaCentro},
        {porParte ? u"DATA PAGO" : u"DATA EMISSAO", 1500, A::EsquerdaCentro},
        {porParte ? u"SIT TITULO" : u"DATA VENCIMENTO", porParte ? 1200 : 1500, A::EsquerdaCentro},
    };
    // The array is local and captured by reference, so the headings must be set before this method
    // returns.
    guardar(proc::AJUSTAR_GRIDCONSULTA, QStringLiteral("AJUSTAR_GRIDCONSULTA"),
            [this, &colunas] { GRIDDADOS->definirCabecalhos(colunas); });
}

void FINANCEIRO_FRMACERTO::CARREGAR_GRIDCONSULTA()
{
    AJUSTAR_GRIDCONSULTA();
    const QString escolha = CMBCONSULTA->currentText();
    const bool porParte = escolha == u"RAZAO SOCIAL";
    // A blank field means no number at all, while text that is not a number becomes 0 through
    // toInt.
    std::optional<qint32> nr;
    if (!TXTNR_PDCIA->text().trimmed().isEmpty())
        nr = TXTNR_PDCIA->text().trimmed().toInt();
    const std::optional<qint32> caf = parte ? std::optional<qint32>(parte->CAF) : std::nullopt;
    // The kind searched comes from CMBSEL but the headings follow LBLCARGRID, so the two must be
    // set in step.
    const auto linhas = acerto::consultarPendencias(CMBSEL->currentText(), escolha, caf, nr);
    GRIDDADOS->show();
    // An empty result ends here and asks again for the key the choice needs: the party, or the
    // number.
    if (linhas.empty()) {
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NO ARQUIVO"), QString(), this);
        BtImp->hide();
        // The count and totals of an earlier listing (another party or pendency) go
        // with its rows.
        FRATOTAL->hide();
        FRATOTAL1->hide();
        if (porParte) {
            chaveDaParte();
        } else if (escolha == u"PENDENCIA") {
            TXTNR_PDCIA->clear();
            TXTNR_PDCIA->setFocus(Qt::OtherFocusReason);
        } else {
            // The totals are zeroed; the frame stays as the choice left it.
            LBLTOTALCREDITO1->setText(QStringLiteral("0,00"));
            LBLTOTALDEBITO1->setText(QStringLiteral("0,00"));
        }
        return;
    }
    std::vector<QStringList> celulas;
    // Sums the full values, not the open amounts. A row whose TPAF is not "CREDITO" counts as a
    // debit, and a missing value counts as zero.
    Dinheiro creditos, debitos;
    for (const acerto::ConsultaLista &c : linhas) {
        // Cells 1, 2, 14 and 15 switch with porParte exactly as the headings do. The quotation
        // arrives as stored text, so it goes through numeroSimples and keeps its decimals instead
        // of being rounded to two.
        celulas.push_back({QString::number(c.NR_PDCIA), porParte ? c.emissao : c.razaoSocial,
                           porParte ? dataBr(c.vencimento) : numero(c.CAF), moeda(c.valor), moeda(c.pago),
                           moeda(c.aberto), c.TPAF, c.dataAcerto, numero(c.NR_AF), c.documento, numero(c.titulo), c.moeda,
                           acerto_tela::numeroSimples(c.cotacao), moeda(c.valorMoeda), porParte ? c.dataPago : c.emissao,
                           porParte ? c.situacao : dataBr(c.vencimento)});
        (c.TPAF == u"CREDITO" ? creditos : debitos) += c.valor.value_or(Dinheiro());
    }
    GRIDDADOS->adicionarLinhas(celulas);
    BtImp->show();
    // Each form of the list has its own frame of count and totals. The other frame is hidden so
    // that figures from an earlier search do not stand beside these rows.
    QGroupBox *quadroTotais = porParte ? FRATOTAL : FRATOTAL1;
    (porParte ? FRATOTAL1 : FRATOTAL)->hide();
    quadroTotais->show();
    (porParte ? LBLITG : LBLITG1)->setText(QString::number(linhas.size()));
    (porParte ? LBLTOTALCREDITO : LBLTOTALCREDITO1)->setText(moeda(creditos));
    (porParte ? LBLTOTALDEBITO : LBLTOTALDEBITO1)->setText(moeda(debitos));
}

} // namespace arv::lancamentos
