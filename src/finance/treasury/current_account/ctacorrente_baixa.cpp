// The settlement behind a movement: its movements and titles on the "Baixa" page,
// opened from the movement chosen in the list and closed back to it.

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/treasury/current_account/ctacorrente_comum.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace arv::tesouraria {

using namespace ctacorrente;

// ---- Settlement detail -------------------------------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::AJUSTAR_GRIDBAIXA_CONTA()
{
    using A = ui::Grade::Alinhamento;
    // The order here is the contract with CARREGAR_GRIDBAIXA_CONTA, which fills its rows by
    // position: a column added, moved or dropped must change there too, along with the indexes it
    // widens.
    static const ui::Grade::Cabecalho colunas[] = {
        {u"DATA", 1300, A::CentroCentro},        {u"LANÇAMENTO", 5000, A::Geral},
        {u"VALOR", 1500, A::EsquerdaCentro},     {u"NR.CHEQUE", 1700, A::Geral},
        {u"BANCO", 2300, A::Geral},              {u"DOCUMENTO", 3000, A::EsquerdaCentro},
        {u"OBSERVAÇÃO", 4000, A::Geral},         {u"OPERAÇÃO FINANCEIRA", 2500, A::EsquerdaCentro},
        {u"nSaque", 1000, A::CentroCentro},      {u"nDepo", 1000, A::CentroCentro},
        {u"MOVE", 1000, A::CentroCentro},        {u"TIPO BAIXA", 1500, A::EsquerdaCentro},
        {u"nBaixa", 1200, A::EsquerdaCentro}};
    GRIDBAIXACTA->definirCabecalhos(colunas);
}

// Lays out the titles grid. CARREGAR_GRIDBAIXA supplies one text for each of these fourteen
// columns, blank ones included, so both lists must change together.
void FINANCEIRO_FRMCTACORRENTE::AJUSTAR_GRIDBAIXA()
{
    using A = ui::Grade::Alinhamento;
    static const ui::Grade::Cabecalho colunas[] = {
        {u"nBaixa", 1300, A::CentroCentro},          {u"DATA", 1300, A::CentroCentro},
        {u"LANÇAMENTO", 5000, A::Geral},             {u"VALOR", 1500, A::EsquerdaCentro},
        {u"DT.PAGO", 1500, A::Geral},                {u"VL.PAGO", 1500, A::Geral},
        {u"DOCUMENTO", 3000, A::EsquerdaCentro},     {u"OBSERVAÇÃO", 4000, A::Geral},
        {u"OPERAÇÃO FINANCEIRA", 2500, A::EsquerdaCentro}, {u"NR DUPLICATA", 1000, A::CentroCentro},
        {u"NR FATURA", 1000, A::CentroCentro},       {u"NR OPCX", 1000, A::CentroCentro},
        {u"TIPO BAIXA", 1500, A::EsquerdaCentro},    {u"DOCUMENTO FISCAL", 3000, A::EsquerdaCentro}};
    GRIDDUPLIFAT->definirCabecalhos(colunas);
}

// Fills the movements grid from the settlement number held as text in LBLnBAIXA. With no movements
// it shows a message and returns before touching the count label, which keeps its earlier text.
void FINANCEIRO_FRMCTACORRENTE::CARREGAR_GRIDBAIXA_CONTA()
{
    guarda("F-0052-00044", "AJUSTAR_GRIDBAIXA_CONTA ", [this] { AJUSTAR_GRIDBAIXA_CONTA(); });
    const std::vector<MovimentoListado> movimentos = movimentosDaBaixa(LBLnBAIXA->text().toInt());
    if (movimentos.empty()) {
        ui::MSG(kSemSelecao, QString(), this);
        return;
    }
    std::vector<QStringList> linhas;
    // m.valor() is signed: a deposit of zero or none with a withdrawal of 50 shows as minus 50,
    // and a movement with neither amount leaves the cell blank.
    for (const MovimentoListado &m : movimentos)
        linhas.push_back({textoData(m.DT_MOVE), textoCampo(m.LANCAMENTO), textoDinheiro(m.valor()),
                          textoCampo(m.NR_CHQ), textoCampo(m.NOME_BANCO), textoCampo(m.DOCUMENTO),
                          textoCampo(m.OBSERVACAO), textoCampo(m.OPERACAO_FINANCEIRA), textoCampo(m.nSAQUE),
                          textoCampo(m.nDEPO), QString::number(m.NR_MOVE), textoCampo(m.TIPO_BAIXA),
                          textoCampo(m.nBAIXA)});
    GRIDBAIXACTA->adicionarLinhas(linhas);
    // A settlement's cheques and their banks come joined in one text: those columns widen
    // to hold every number rather than cut the list after the first.
    GRIDBAIXACTA->alargarAoConteudo({3, 4});
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(static_cast<qint64>(movimentos.size())));
    LBLITENSELECIONADOS->show();
}

// Fills the titles grid. A settlement that paid no titles still comes back as a row of its own, so
// the empty case means that not even the settlement was found.
void FINANCEIRO_FRMCTACORRENTE::CARREGAR_GRIDBAIXA()
{
    guarda("F-0052-00044", "AJUSTAR_GRIDCONTA_CORRENTE", [this] { AJUSTAR_GRIDBAIXA(); });
    // The kind is read once because it serves twice: it selects the titles to read and, below,
    // which number column is filled.
    const QString tipo = LBLTIPO_BAIXA->text();
    const std::vector<TituloDaBaixa> titulos = titulosDaBaixa(LBLnBAIXA->text().toInt(), tipo);
    if (titulos.empty()) {
        ui::MSG(kSemSelecao, QString(), this);
        return;
    }
    std::vector<QStringList> linhas;
    for (const TituloDaBaixa &t : titulos) {
        // A missing amount and a zero one both show as blank here, while a paid amount of zero is
        // still written out.
        const bool temValor = t.vBAIXA && *t.vBAIXA != texto::Dinheiro();
        // The empty texts hold the place of columns left blank, keeping later values under their
        // headings. A "DESPESA" fills only the bill number, a "RECEITA" only the invoice number,
        // and another kind neither.
        linhas.push_back({QString::number(t.nBAIXA), textoData(t.DT_EM), textoCampo(t.LANCAMENTO),
                          temValor ? t.vBAIXA->formatar() : QString(), textoData(t.DT_PAGO), textoDinheiro(t.vPAGO),
                          QString(), QString(), textoCampo(t.OPERACAO_FINANCEIRA),
                          tipo == u"DESPESA" ? textoCampo(t.NR_DUPLICATA) : QString(),
                          tipo == u"RECEITA" ? textoCampo(t.NR_FATURA) : QString(), QString(),
                          textoCampo(t.TIPO_BAIXA), QString()});
    }
    GRIDDUPLIFAT->adicionarLinhas(linhas);
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(static_cast<qint64>(titulos.size())));
    LBLITENSELECIONADOS->show();
}

// Opens the settlement page from the movement list. The page opens even when a loader finds
// nothing, after that loader's message.
void FINANCEIRO_FRMCTACORRENTE::BTDETALHAR_Click()
{
    if (LBLnBAIXA->text().isEmpty())
        return;
    guarda("F-0052-00043", "CARREGAR_GRIDCONTA_CORRENTE", [this] { CARREGAR_GRIDBAIXA(); });
    // Runs second, so when both grids have rows the shared count label ends up showing the number
    // of movements, not of titles.
    guarda("F-0052-00043", "CARREGAR_GRIDCONTA_CORRENTE", [this] { CARREGAR_GRIDBAIXA_CONTA(); });
    TABGERAL->setTabVisible(Baixa, true);
    FRABAIXA->show();
    TABGERAL->setTabVisible(Extrato, false);
    FRARESULTADO->hide();
    // Selected last, since hiding the current tab makes Qt pick another one by itself.
    TABGERAL->setCurrentIndex(Baixa);
}

// Reverses BTDETALHAR_Click and also hides the selection box. LBLnBAIXA keeps its number, so the
// same settlement can be opened again.
void FINANCEIRO_FRMCTACORRENTE::BTFECHAR_BAIXADET_Click()
{
    TABGERAL->setTabVisible(Baixa, false);
    FRABAIXA->hide();
    TABGERAL->setTabVisible(Extrato, true);
    FRARESULTADO->show();
    FRABAIXASEL->hide();
    TABGERAL->setCurrentIndex(Extrato);
}

// Drops the selection text as well as its box, whereas closing the page only hides the box.
void FINANCEIRO_FRMCTACORRENTE::BTANULARSEL_Click()
{
    FRABAIXASEL->hide();
    LBLDETALHESELBAIXA->clear();
}

} // namespace arv::tesouraria
